// The looks of buttons: style, shape, size, outline, and a button's own look.
import { readColour } from '../colour.js';
import { isPlainObject } from '../values.js';
import { fontById } from './font-list.js';
import { makeTable, rowOf } from './table.js';

/// Holds the button styles, in panel order.
export const BUTTON_STYLES = makeTable([
  { id: 'primary', name: 'Solid' },
  { id: 'secondary', name: 'Outline' },
  { id: 'link', name: 'Text link with arrow' },
]);

/// Holds the button shapes with their corner radius and the smaller radius of the panel's demo.
export const BUTTON_SHAPES = makeTable([
  { id: 'square', name: 'Square', radius: '0', demoRadius: '0' },
  { id: 'rounded', name: 'Rounded', radius: '6px', demoRadius: '4px' },
  { id: 'pill', name: 'Fully rounded', radius: '999px', demoRadius: '999px' },
]);

/// Holds the base style sheet's size rule, which the normal size stands for.
export const BASE_BUTTON_SIZE_RULE = 'font-size:1.2rem;line-height:1.2;padding:.7425rem 1.77rem;';

/// Holds the button sizes with their rules; the site-wide normal size needs no rule of its own.
export const BUTTON_SIZES = makeTable([
  { id: 'small', name: 'Small', rule: 'font-size:.95rem;line-height:1.5;padding:.75rem 1.4rem;' },
  { id: 'normal', name: 'Normal', rule: BASE_BUTTON_SIZE_RULE },
  { id: 'xlarge', name: 'Large', rule: 'font-size:1.5rem;line-height:1.2;padding:.5625rem 2.21rem;' },
]);

/// Holds the outline widths of outline buttons.
export const BUTTON_OUTLINES = makeTable([
  { id: 'thin', name: 'Thin', width: '2px' },
  { id: 'medium', name: 'Medium', width: '3px' },
  { id: 'thick', name: 'Thick', width: '4px' },
]);

/// Read the style row of one button (default solid).
export function readButtonStyle(item) {
  return rowOf(BUTTON_STYLES, item?.style, 'primary');
}

/// Read a button shape row (site `buttonShape`; default rounded).
export function readButtonShape(value) {
  return rowOf(BUTTON_SHAPES, value, 'rounded');
}

/// Read a button size row (site `buttonSize`; default normal).
export function readButtonSize(value) {
  return rowOf(BUTTON_SIZES, value, 'normal');
}

/// Read an outline width row (site `buttonOutline`; default medium).
export function readButtonOutline(value) {
  return rowOf(BUTTON_OUTLINES, value, 'medium');
}

// Members of a look that hold a table id, by the table they must name.
const lookTables = { shape: BUTTON_SHAPES, size: BUTTON_SIZES, outline: BUTTON_OUTLINES };

/// Read a button's own look: { shape, color, font, size, outline } with only the valid members, or null when none is.
export function readButtonLook(item) {
  const look = item?.look;
  if (!isPlainObject(look)) return null;
  const found = {};
  for (const key of ['shape', 'color', 'font', 'size', 'outline']) {
    const value = look[key];
    if (key === 'color') {
      if (readColour(value)) found.color = readColour(value);
    } else if (key === 'font') {
      if (fontById(value)) found.font = value;
    } else if (lookTables[key].some((row) => row.id === value)) {
      found[key] = value;
    }
  }
  return Object.keys(found).length ? found : null;
}
