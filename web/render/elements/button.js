// Button elements: one to three buttons side by side, each with its link and its own look.
import { elementProps } from '../../document/elements.js';
import { buttonItemsOf } from '../../document/tree.js';
import { linkKindOf } from '../../document/links.js';
import { isSelected } from '../context.js';
import { escapeHtml } from '../../document/escape.js';
import { fontStack, fontSynthesis } from '../fonts/stack.js';
import { newTabAttributes, resolveLink } from '../links.js';
import {
  readButtonLook, readButtonOutline, readButtonShape, readButtonSize, readButtonStyle,
} from '../../document/looks/buttons.js';
import { inkColor } from '../../document/looks/colours.js';
import { contactIcon } from '../../document/looks/contact-icons.js';
import { readButtonAlign } from '../../document/looks/layout.js';
import { elementDiv, placeStyle } from './parts.js';

/// Render a button element.
export function renderButton(element, ctx, inCard) {
  const props = elementProps(element);
  const items = buttonItemsOf(props);
  const group = items.length > 1;
  const picked = group && ctx.editing && isSelected(ctx, 'element', element.id) ? pickedIndex(element, items, ctx) : -1;
  const buttons = items.map((item) => ({ item, href: resolveLink(item.link, ctx) }));
  const classes = `cw-el-button align-${readButtonAlign(props).id}`
    + (group ? ' is-group' : '')
    + (props.phoneFull === true ? ' phone-full' : '')
    + (ctx.editing && !group && !buttons[0].href ? ' cw-unset-link' : '');
  const content = buttons.map(({ item, href }, index) => {
    const marks = (ctx.editing && group && !href ? ' cw-unset-link' : '') + (index === picked ? ' cw-btn-picked' : '');
    return buttonLink(item, href, marks);
  }).join('');
  return elementDiv(element, ctx, inCard, { classes, style: placeStyle(element, ctx, inCard), content });
}

// The picked button of a group: its index for this element, clamped to the buttons there are.
function pickedIndex(element, items, ctx) {
  const index = ctx.picked.id === element.id && Number.isInteger(ctx.picked.index) ? ctx.picked.index : 0;
  return Math.min(Math.max(index, 0), items.length - 1);
}

function buttonLink(item, href, marks) {
  const style = readButtonStyle(item).id;
  const look = lookStyle(item, style);
  // A button asks for a new tab with any true-ish value, unlike a picture link.
  const tab = newTabAttributes(href, { ...item, openInNewTab: Boolean(item.openInNewTab) });
  return `<a class="cw-btn style-${style}${marks}" href="${escapeHtml(href || '#')}"${tab}`
    + `${look ? ` style="${escapeHtml(look)}"` : ''}>${contactIconOf(item)}${escapeHtml(plainText(item.text))}</a>`;
}

/// Render the contact icon of a link item (phone, WhatsApp, e-mail, directions), or "".
export function contactIconOf(item) {
  const icon = contactIcon(linkKindOf(item));
  if (!icon || item.icon === false) return '';
  return '<svg class="cw-ico" viewBox="0 0 24 24" width="1.1em" height="1.1em" fill="currentColor"'
    + ` aria-hidden="true" focusable="false">${icon.drawing}</svg>`;
}

// The style text of a button's own look (keeping its final ";"); "" without a look.
function lookStyle(item, style) {
  const look = readButtonLook(item);
  if (!look) return '';
  let text = '';
  if (look.color) text += `--cw-button:${look.color};--cw-btn-ink:${inkColor(look.color)};`;
  if (look.shape && style !== 'link') text += `border-radius:${readButtonShape(look.shape).radius};`;
  if (look.size) text += readButtonSize(look.size).rule;
  if (look.font) text += `font-family:${fontStack(look.font)};${fontSynthesis(look.font)}`;
  if (look.outline && style === 'secondary') text += `border-width:${readButtonOutline(look.outline).width};`;
  return text;
}

function plainText(value) {
  return typeof value === 'string' ? value : '';
}
