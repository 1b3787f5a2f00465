// The looks of sections, spacers and cards.
import { readFocal } from './pictures.js';
import { makeTable, rowOf } from './table.js';

/// Holds the section spacings ("Spacing").
export const SECTION_PADDINGS = makeTable([
  { id: 'small', name: 'Small' },
  { id: 'medium', name: 'Medium' },
  { id: 'large', name: 'Large' },
]);

/// Holds the spacer heights ("Gap size").
export const SPACER_HEIGHTS = makeTable([
  { id: 'small', name: 'Small' },
  { id: 'medium', name: 'Medium' },
  { id: 'large', name: 'Large' },
]);

/// Holds the background types of sections.
export const SECTION_BACKGROUNDS = makeTable([
  { id: 'color', name: 'Color' },
  { id: 'image', name: 'Photo' },
]);

/// Holds the background types of cards.
export const CARD_BACKGROUNDS = makeTable([
  { id: 'none', name: 'None' },
  { id: 'color', name: 'Color' },
  { id: 'image', name: 'Photo' },
]);

/// Holds the inner spacings of cards.
export const CARD_PADDINGS = makeTable([
  { id: 'none', name: 'None' },
  { id: 'xsmall', name: 'Extra small' },
  { id: 'small', name: 'Small' },
  { id: 'medium', name: 'Medium' },
  { id: 'large', name: 'Large' },
]);

/// Holds the corners of cards ("Corners").
export const CARD_RADII = makeTable([
  { id: 'none', name: 'Square' },
  { id: 'soft', name: 'Rounded' },
  { id: 'round', name: 'More rounded' },
]);

/// Read the spacing row of a section (default medium).
export function readSectionPadding(section) {
  return rowOf(SECTION_PADDINGS, section?.padding, 'medium');
}

/// Read the height row of a spacer element's props (default medium).
export function readSpacerHeight(props) {
  return rowOf(SPACER_HEIGHTS, props?.height, 'medium');
}

/// Read the inner spacing row of a card's props (default medium).
export function readCardPadding(props) {
  return rowOf(CARD_PADDINGS, props?.padding, 'medium');
}

/// Read the corners row of a card's props (default rounded).
export function readCardRadius(props) {
  return rowOf(CARD_RADII, props?.radius, 'soft');
}

/// Read where a card's contents sit: { x, y } from its place (default left top).
export function readCardPlace(props) {
  const [x, y] = readFocal(props?.place, 'left top').split(' ');
  return { x, y };
}
