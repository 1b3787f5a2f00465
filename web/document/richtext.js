// The rich-text sanitiser: turns any HTML into the stored form of text elements (bold, italic,
// coloured words, safe links, line breaks and top-level lists) and nothing else.
import { UNDERLINE_MODES } from './looks/links.js';
import { escapeHtml } from './escape.js';
import { normaliseColour, readColour } from './colour.js';
import { pageLinkHref } from './links.js';
import { rememberByText } from './memo.js';
import { plainRichText, tooComplexToParse, withoutTrailingBreaks } from './richtext-plain.js';

const DROPPED = new Set(['SCRIPT', 'STYLE', 'NOSCRIPT', 'TEMPLATE', 'IFRAME', 'OBJECT', 'EMBED', 'HEAD', 'TITLE']);
const BLOCKS = new Set(['DIV', 'P', 'LI', 'UL', 'OL']);

// Tag names are compared in upper case: SVG and MathML elements keep their lower-case names.
const tagOf = (node) => node.nodeName.toUpperCase();
const isElement = (node) => node.nodeType === 1;
const isText = (node) => node.nodeType === 3;
const isDropped = (node) => isElement(node) && DROPPED.has(tagOf(node));
const isList = (node) => isElement(node) && (tagOf(node) === 'UL' || tagOf(node) === 'OL');

// Whether serialised text shows anything once its tags are removed and it is trimmed.
function hasVisibleText(html) {
  return html.replace(/<[^>]*>/g, '').trim() !== '';
}

// One redraw sanitises the same words several times (the element, the style sheet's font and
// link rules, the format version), so recent results are kept.
const sanitiseText = rememberByText(sanitiseUncached, 4_000_000);

/// Sanitise any HTML (or a missing value) into stored rich text.
export function sanitise(html) {
  return sanitiseText(typeof html === 'string' ? html : '');
}

function sanitiseUncached(source) {
  if (tooComplexToParse(source)) return plainRichText(source);
  try {
    const doc = new DOMParser().parseFromString('<div>' + source + '</div>', 'text/html');
    const root = doc.body?.firstElementChild;
    if (!root) return '';
    const out = { finished: '', run: '' };
    walk(root, (content) => content, out);
    return out.finished + out.run;
  } catch (error) {
    // A parser may still build a tree deeper than the stack allows; its words survive as plain text.
    if (!(error instanceof RangeError)) throw error;
    return plainRichText(source);
  }
}

// Read the declarations of an inline style attribute; later declarations win, as in CSS.
function inlineStyle(element) {
  const style = {};
  for (const declaration of (element.getAttribute('style') ?? '').split(';')) {
    const colon = declaration.indexOf(':');
    if (colon > 0) style[declaration.slice(0, colon).trim().toLowerCase()] = declaration.slice(colon + 1).trim().toLowerCase();
  }
  return style;
}

// The colour and weight an element gives its words.
function formattingOf(element) {
  const style = inlineStyle(element);
  const fontColour = tagOf(element) === 'FONT' ? normaliseColour(element.getAttribute('color')) : '';
  const colour = normaliseColour(style.color) || fontColour;
  const w = style['font-weight'];
  let weight = '';
  if (w === 'normal' || w === 'lighter' || (/^\d+$/.test(w ?? '') && Number(w) < 600)) weight = 'normal';
  else if (w === 'bold' || w === 'bolder' || (/^\d+$/.test(w ?? '') && Number(w) >= 600)) weight = 'bold';
  return { colour, weight };
}

function wrap(content, { colour, weight }) {
  if (content === '') return '';
  let result = weight === 'bold' ? `<strong>${content}</strong>` : content;
  const style = [colour && 'color:' + colour, weight === 'normal' && 'font-weight:normal'].filter(Boolean);
  if (style.length) result = `<span style="${style.join(';')}">${result}</span>`;
  return result;
}

// A link's own look, as attributes in their stored order; "" when it has none.
function linkLookAttributes(link) {
  const colour = readColour(link.getAttribute('data-color'));
  const asked = link.getAttribute('data-line');
  const line = UNDERLINE_MODES.some((mode) => mode.id === asked) ? asked : '';
  const bold = link.getAttribute('data-weight') === 'bold';
  const style = [colour && 'color:' + colour, bold && 'font-weight:bold'].filter(Boolean);
  return (colour ? ` data-color="${colour}"` : '') + (line ? ` data-line="${line}"` : '')
    + (bold ? ' data-weight="bold"' : '') + (style.length ? ` style="${style.join(';')}"` : '');
}

// Convert one element whose content is already converted.
function convert(element, content) {
  const tag = tagOf(element);
  const wrapped = wrap(content, formattingOf(element));
  if (tag === 'A') {
    const look = linkLookAttributes(element);
    const href = pageLinkHref(element.getAttribute('href'));
    if (!href || content === '') return wrapped;
    return `<a href="${escapeHtml(href)}"${look}>${look ? content : wrapped}</a>`;
  }
  if (tag === 'STRONG' || tag === 'B') return wrapped && `<strong>${wrapped}</strong>`;
  if (tag === 'EM' || tag === 'I') return wrapped && `<em>${wrapped}</em>`;
  return wrapped;
}

// Serialise one node inline: escaped text, "<br>", or a converted element.
function inlineNode(node) {
  if (isText(node)) return escapeHtml(node.data);
  if (!isElement(node) || isDropped(node)) return '';
  if (tagOf(node) === 'BR') return '<br>';
  return convert(node, serialise(node));
}

// Serialise a node's children inline; blocks after earlier output start a new line.
function serialise(node) {
  let out = '';
  for (const child of node.childNodes) {
    const piece = inlineNode(child);
    if (piece && out && isElement(child) && BLOCKS.has(tagOf(child))) out += '<br>';
    out += piece;
  }
  return out;
}

function containsList(node) {
  for (const child of node.childNodes) {
    if (isList(child) || (isElement(child) && !isDropped(child) && containsList(child))) return true;
  }
  return false;
}

// Walk a node's children at the top level, moving every list to the top of the output.
function walk(node, wrapping, out) {
  for (const child of node.childNodes) {
    if (isText(child)) out.run += wrapping(escapeHtml(child.data));
    else if (!isElement(child) || isDropped(child)) continue;
    else if (tagOf(child) === 'BR') out.run += '<br>';
    else if (isList(child)) addList(child, wrapping, out);
    else if (containsList(child)) {
      if (BLOCKS.has(tagOf(child)) && out.run && hasVisibleText(serialise(child))) out.run += '<br>';
      walk(child, (content) => wrapping(convert(child, content)), out);
    } else {
      const piece = wrapping(inlineNode(child));
      if (piece && out.run && BLOCKS.has(tagOf(child))) out.run += '<br>';
      out.run += piece;
    }
  }
}

// Make a list's items (loose content between items becomes an item) and add the list to the output.
function addList(list, wrapping, out) {
  const items = [];
  let looseOpen = false;
  for (const child of list.childNodes) {
    if (isElement(child) && tagOf(child) === 'LI') {
      items.push(wrapping(convert(child, serialise(child))));
      looseOpen = false;
    } else {
      const piece = inlineNode(child);
      if (!hasVisibleText(piece)) continue;
      if (looseOpen) items[items.length - 1] += wrapping(piece);
      else items.push(wrapping(piece));
      looseOpen = true;
    }
  }
  const kept = items.map(withoutTrailingBreaks).filter(hasVisibleText);
  if (!kept.length) return;
  const tag = tagOf(list).toLowerCase();
  out.finished += out.run + `<${tag}>${kept.map((item) => `<li>${item}</li>`).join('')}</${tag}>`;
  out.run = '';
}
