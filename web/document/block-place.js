// Where a block sits in its row, and the width that gives it room to move.
import { BLOCK_PLACES } from './looks/layout.js';
import { readBlockPlace, readColSpan } from './elements.js';
import { isPlainObject } from './values.js';

/// Place a row-level block left, middle or right; a full-width block placed middle or right becomes half as
/// wide, so it has room to move. False when the place is unknown or already the block's.
export function placeBlock(element, place) {
  if (!BLOCK_PLACES.some((row) => row.id === place) || readBlockPlace(element) === place) return false;
  if (!isPlainObject(element.props)) element.props = {};
  if (place === 'left') delete element.props.blockPlace;
  else element.props.blockPlace = place;
  if (place !== 'left' && readColSpan(element) === 12) element.colSpan = 6;
  return true;
}
