// Where blocks sit: block and row alignment, social icon sizes, block places.
import { makeTable, rowOf } from './table.js';

/// Holds the alignments of buttons, social icons and most blocks.
export const BLOCK_ALIGNS = makeTable([
  { id: 'left', name: 'Left' },
  { id: 'center', name: 'Center' },
  { id: 'right', name: 'Right' },
]);

/// Holds the social icon sizes.
export const SOCIAL_SIZES = makeTable([
  { id: 'small', name: 'Small' },
  { id: 'medium', name: 'Medium' },
  { id: 'large', name: 'Large' },
  { id: 'xlarge', name: 'Extra large' },
]);

/// Holds how the elements of a row line up ("Line things up").
export const ROW_ALIGNS = makeTable([
  { id: 'middle', name: 'Middle' },
  { id: 'top', name: 'Top' },
  { id: 'bottom', name: 'Bottom' },
  { id: 'equal', name: 'Equal height' },
]);

/// Holds where a narrower block sits in its row.
export const BLOCK_PLACES = makeTable([
  { id: 'left', name: 'Left' },
  { id: 'middle', name: 'Middle' },
  { id: 'right', name: 'Right' },
]);

/// Read the alignment row of a button element's props (default left).
export function readButtonAlign(props) {
  return rowOf(BLOCK_ALIGNS, props?.align, 'left');
}

/// Read the alignment row of a social element's props (default center).
export function readSocialAlign(props) {
  return rowOf(BLOCK_ALIGNS, props?.align, 'center');
}

/// Read the icon size row of a social element's props (default medium).
export function readSocialSize(props) {
  return rowOf(SOCIAL_SIZES, props?.size, 'medium');
}

/// Read the line-up row of a row (default middle).
export function readRowAlign(row) {
  return rowOf(ROW_ALIGNS, row?.align, 'middle');
}
