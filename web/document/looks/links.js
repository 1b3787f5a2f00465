// How links inside text and in the menu bar are underlined.
import { makeTable, rowOf } from './table.js';

/// Holds the four underline modes, in panel order.
export const UNDERLINE_MODES = makeTable([
  { id: 'always', name: 'Always' },
  { id: 'hover', name: 'Only on hover' },
  { id: 'hoveroff', name: 'Always, but not on hover' },
  { id: 'never', name: 'Never' },
]);

/// Read an underline mode; anything else is the given default ("always" for links in text).
export function readUnderline(value, fallbackId = 'always') {
  return rowOf(UNDERLINE_MODES, value, fallbackId);
}
