// The looks of a text element: variant, alignment, width and size.
import { makeTable, rowOf } from './table.js';

/// Holds the text variants with the tag each is written as.
export const TEXT_VARIANTS = makeTable([
  { id: 'heading', name: 'Heading', tag: 'h1' },
  { id: 'subheading', name: 'Subheading', tag: 'h2' },
  { id: 'body', name: 'Body text', tag: 'p' },
]);

/// Holds the text alignments; `justify` is offered for body text only.
export const TEXT_ALIGNS = makeTable([
  { id: 'left', name: 'Left' },
  { id: 'center', name: 'Center' },
  { id: 'right', name: 'Right' },
  { id: 'justify', name: 'Justify', bodyOnly: true },
]);

/// Holds the text widths.
export const TEXT_WIDTHS = makeTable([
  { id: 'full', name: 'Full row' },
  { id: 'medium', name: 'Medium' },
  { id: 'narrow', name: 'Narrow' },
]);

/// Holds the sizes of headings and subheadings.
export const HEADING_SIZES = makeTable([
  { id: 'small', name: 'Small' },
  { id: 'normal', name: 'Normal' },
  { id: 'large', name: 'Large' },
  { id: 'xlarge', name: 'Extra large' },
]);

/// Holds the sizes of body text.
export const BODY_SIZES = makeTable([
  { id: 'xsmall', name: 'Extra small' },
  { id: 'small', name: 'Small' },
  { id: 'normal', name: 'Normal' },
  { id: 'large', name: 'Large' },
  { id: 'xlarge', name: 'Extra large' },
]);

/// Read the variant row of a text element's props (default body text).
export function readVariant(props) {
  return rowOf(TEXT_VARIANTS, props?.variant, 'body');
}

/// List the alignments offered for a variant: justify only for body text.
export function alignsFor(variantId) {
  return variantId === 'body' ? TEXT_ALIGNS : TEXT_ALIGNS.filter((row) => !row.bodyOnly);
}

/// Read the alignment row of a text element's props; justify on a heading reads as left.
export function readTextAlign(props) {
  return rowOf(alignsFor(readVariant(props).id), props?.align, 'left');
}

/// Read the width row of a text element's props (default full row).
export function readTextWidth(props) {
  return rowOf(TEXT_WIDTHS, props?.textWidth, 'full');
}

/// List the sizes offered for a variant.
export function sizesFor(variantId) {
  return variantId === 'body' ? BODY_SIZES : HEADING_SIZES;
}

/// Read the size row of a text element's props, by its variant (default normal).
export function readTextSize(props) {
  return rowOf(sizesFor(readVariant(props).id), props?.textSize, 'normal');
}
