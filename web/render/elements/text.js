// Text elements: a heading, subheading or paragraph of stored rich text.
import { normaliseColour } from '../../document/colour.js';
import { sanitise } from '../../document/richtext.js';
import { flattenLists } from '../../document/richtext-lines.js';
import { elementProps } from '../../document/elements.js';
import { escapeHtml } from '../../document/escape.js';
import { textFontClassId } from '../../document/looks/font-settings.js';
import { resolveLink } from '../links.js';
import { readTextAlign, readTextSize, readTextWidth, readVariant } from '../../document/looks/text.js';
import { elementDiv, placeStyle } from './parts.js';

const entities = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#39;': "'" };

/// Render a text element.
export function renderText(element, ctx, inCard) {
  const props = elementProps(element);
  const variant = readVariant(props);
  const size = readTextSize(props).id;
  const width = readTextWidth(props).id;
  const classes = `cw-el-text variant-${variant.id} align-${readTextAlign(props).id}`
    + (size === 'normal' ? '' : ` ts-${size}`)
    + (width === 'full' ? '' : ` tw-${width}`)
    + fontClass(props, ctx);
  const color = normaliseColour(props.color);
  const style = placeStyle(element, ctx, inCard) + (color ? `color:${color};` : '');
  let words = sanitise(props.text);
  if (!ctx.editing) words = resolveTextLinks(words, ctx);
  return elementDiv(element, ctx, inCard, { classes, style, content: textBody(words, variant) });
}

// The element's own font gets a class only when it differs from the site font of its role.
function fontClass(props, ctx) {
  const own = textFontClassId(props, ctx.settings);
  return own ? ` font-${own}` : '';
}

// A list cannot stand in a paragraph or a heading: body text flows in a "div", headings show lines.
function textBody(words, variant) {
  if (!/<(ul|ol)>/.test(words)) return `<${variant.tag}>${words}</${variant.tag}>`;
  if (variant.id === 'body') return `<div class="cw-text-flow">${words}</div>`;
  return `<${variant.tag}>${flattenLists(words)}</${variant.tag}>`;
}

// Exported pages resolve the page and section links of the words; a link that resolves to
// nothing loses its href and stays a bare "a".
function resolveTextLinks(words, ctx) {
  return words.replace(/<a href="([^"]*)"/g, (tag, stored) => {
    const href = stored.replace(/&(?:amp|lt|gt|quot|#39);/g, (entity) => entities[entity]);
    if (!href.startsWith('page:') && !(href.length > 1 && href.startsWith('#'))) return tag;
    const resolved = resolveLink(href, ctx);
    return resolved ? `<a href="${escapeHtml(resolved)}"` : '<a';
  });
}
