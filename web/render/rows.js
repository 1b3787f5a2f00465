// Rows: elements side by side on the twelve-column grid.
import { elementsOf } from '../document/tree.js';
import { isElementDrag, isSelected } from './context.js';
import { renderElement } from './element.js';
import { escapeHtml } from '../document/escape.js';
import { readRowAlign } from '../document/looks/layout.js';

/// Render a row; on the canvas it carries its id and its handle.
export function renderRow(row, ctx) {
  const elements = elementsOf(row);
  const align = readRowAlign(row).id;
  const classes = 'cw-row' + (align === 'middle' ? '' : ` v-${align}`)
    + (isElementDrag(ctx) && elements.length < 4 ? ' dz-sides' : '');
  const content = elements.map((element) => renderElement(element, ctx)).join('');
  if (!ctx.editing) return `<div class="${classes}">${content}</div>`;
  const id = escapeHtml(row.id);
  return `<div class="${classes}" data-row-id="${id}"${isSelected(ctx, 'row', row.id) ? ' data-selected="true"' : ''}>`
    + `<div class="row-handle" draggable="true" data-row-handle="${id}" title="Drag to reorder, click to line up">`
    + '&#8942;&#8942;</div>' + content + '</div>';
}
