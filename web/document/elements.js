// Readers of element keys that no style table holds; the others read through the style tables.
import { BLOCK_PLACES } from './looks/layout.js';
import { rowOf } from './looks/table.js';
import { readColour } from './colour.js';
import { objectOrEmpty } from './values.js';

/// Return an element's props, or an empty object when it has none.
export function elementProps(element) {
  return objectOrEmpty(element?.props);
}

/// Read an element's column span: an integer 3 to 12, anything else 12.
export function readColSpan(element) {
  const span = element?.colSpan;
  return Number.isInteger(span) && span >= 3 && span <= 12 ? span : 12;
}

/// Read where a row-level element's block sits: "left", "middle" or "right"; card children and spacers are always "left".
export function readBlockPlace(element, inCard = false) {
  if (inCard || element?.type === 'spacer') return 'left';
  return rowOf(BLOCK_PLACES, elementProps(element).blockPlace, 'left').id;
}

/// Read a text's own colour as "#rrggbb", or "" for the section's text colour.
export function textColour(props) {
  return readColour(props?.color);
}
