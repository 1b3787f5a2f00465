// Image elements: a picture (or its placeholder), optionally a link in exported pages.
import { elementProps } from '../../document/elements.js';
import { isNonBlank } from '../../document/values.js';
import { readPicture } from '../../document/pictures.js';
import { hasLink } from '../../document/links.js';
import { isSelected } from '../context.js';
import { escapeHtml } from '../../document/escape.js';
import { newTabAttributes, resolveLink } from '../links.js';
import { isTrimmed, readCorners, readFit, readFocal, readShape } from '../../document/looks/pictures.js';
import { elementDiv, placeStyle } from './parts.js';

/// Render an image element.
export function renderImage(element, ctx, inCard) {
  const props = elementProps(element);
  const corners = readCorners(props).id;
  const shape = readShape(props).id;
  const classes = `cw-el-image fit-${readFit(props).id}`
    + (corners === 'rounded' ? '' : ` corners-${corners}`)
    + (shape === 'auto' ? '' : ` shape-${shape}`);
  return elementDiv(element, ctx, inCard, {
    classes,
    style: placeStyle(element, ctx, inCard),
    content: linked(picture(element, props, ctx), props, ctx),
  });
}

function picture(element, props, ctx) {
  const src = readPicture(props.src);
  const alt = typeof props.alt === 'string' ? props.alt : '';
  if (src) {
    const focal = readFocal(props.focal);
    const position = isTrimmed(props) && focal !== 'center center' ? ` style="object-position:${focal}"` : '';
    return `<img src="${escapeHtml(ctx.photoPath(src))}" alt="${escapeHtml(alt)}"${position} draggable="false">`;
  }
  const words = ctx.editing && isSelected(ctx, 'element', element.id) ? 'Double-click to add a picture'
    : isNonBlank(alt) ? alt : 'Add a photo';
  return `<div class="placeholder">${escapeHtml(words)}</div>`;
}

// Only exported pages follow a picture's link; on the canvas a click selects the picture.
function linked(content, props, ctx) {
  if (ctx.editing || !hasLink(props)) return content;
  const href = resolveLink(props.link, ctx);
  if (!href) return content;
  return `<a class="cw-img-link" href="${escapeHtml(href)}"${newTabAttributes(href, props)}>${content}</a>`;
}
