// Cards: a box with its own background holding a flat list of elements.
import { cardChildren } from '../../document/tree.js';
import { elementProps } from '../../document/elements.js';
import { readTextTone } from '../../document/sections.js';
import { backgroundStyle } from '../background.js';
import { isElementDrag } from '../context.js';
import { escapeHtml } from '../../document/escape.js';
import { renderElement } from '../element.js';
import { readCardPadding, readCardPlace, readCardRadius } from '../../document/looks/sections.js';
import { elementDiv, placeStyle } from './parts.js';

/// Render a card element; a card inside it is skipped.
export function renderCard(element, ctx, inCard) {
  const props = elementProps(element);
  const { x, y } = readCardPlace(props);
  const classes = `cw-el-card pad-${readCardPadding(props).id} corner-${readCardRadius(props).id} place-x-${x} place-y-${y}`
    + (readTextTone(props) === 'light' ? ' tone-light' : '');
  const style = placeStyle(element, ctx, inCard) + backgroundStyle(props.background, ctx, 'none');
  const children = cardChildren(element).filter((child) => child.type !== 'card');
  return elementDiv(element, ctx, inCard, { classes, style, keepFinal: true, content: cardContent(element, children, ctx) });
}

function cardContent(card, children, ctx) {
  const rendered = children.map((child) => renderElement(child, ctx, true));
  const id = escapeHtml(card.id);
  if (isElementDrag(ctx) && ctx.draggedType !== 'card') {
    if (!children.length) {
      return `<div class="cw-card-empty cw-dz" data-zone-card="${id}" data-zone-index="0">Drop it here</div>`;
    }
    const zone = (index) => `<div class="cw-dz dz-card" data-zone-card="${id}" data-zone-index="${index}"></div>`;
    return rendered.map((html, index) => zone(index) + html).join('') + zone(children.length);
  }
  if (children.length) return rendered.join('');
  return ctx.editing ? '<div class="cw-card-empty">Drag things in here</div>' : '';
}
