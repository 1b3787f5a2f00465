// The pieces every element's "div" shares: grid placement, editing markers and the resize handle.
import { readBlockPlace, readColSpan } from '../../document/elements.js';
import { isSelected } from '../context.js';
import { escapeHtml } from '../../document/escape.js';
import { columnRule } from '../grid.js';

/// Return the class that places a narrower block in its row ("bp-middle ", "bp-right ") or "".
export function placeClass(element, inCard) {
  const place = readBlockPlace(element, inCard);
  return place === 'left' ? '' : `bp-${place} `;
}

/// Return the element's column rule (ending with ";"), or "" inside a card.
export function placeStyle(element, ctx, inCard) {
  if (inCard) return '';
  const onNewLine = ctx.lineBreak !== null && ctx.lineBreak === element.id;
  return columnRule(readColSpan(element), readBlockPlace(element), onNewLine);
}

/// Write a style attribute from style text, dropping its final ";" unless kept; "" when empty.
export function styleAttribute(style, keepFinal = false) {
  const text = keepFinal ? style : style.replace(/;$/, '');
  return text ? ` style="${escapeHtml(text)}"` : '';
}

/// Write the editing markers of an element: its id, drag-self while it is moved, draggable, selected.
export function elementMarkers(element, ctx, inCard) {
  if (!ctx.editing) return '';
  const moving = !inCard && ctx.drag.kind === 'move-element' && ctx.drag.id === element.id;
  return ` data-el-id="${escapeHtml(element.id)}"${moving ? ' data-drag-self' : ''} draggable="true"`
    + (isSelected(ctx, 'element', element.id) ? ' data-selected="true"' : '');
}

/// Write the resize handle of the selected row-level element, or "".
export function resizeHandle(element, ctx, inCard) {
  if (!ctx.editing || inCard || element.type === 'spacer' || !isSelected(ctx, 'element', element.id)) return '';
  const atLeft = readBlockPlace(element) === 'right' ? ' at-left' : '';
  return `<div class="cw-resize${atLeft}" data-resize="${escapeHtml(element.id)}"></div>`;
}

/// Wrap an element's content in its "div": classes, style, markers, content, then the handle.
export function elementDiv(element, ctx, inCard, { classes, style = '', keepFinal = false, content }) {
  return `<div class="${placeClass(element, inCard)}${classes}"${styleAttribute(style, keepFinal)}`
    + `${elementMarkers(element, ctx, inCard)}>${content}${resizeHandle(element, ctx, inCard)}</div>`;
}
