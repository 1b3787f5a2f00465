// Rich text that is too deep or too long to hand to an HTML parser: its words are kept as plain
// text with its line breaks. Parsers spend time far beyond linear on such text (a browser's
// parser took minutes on text nested 100,000 deep), and no text the builder writes comes near.
import { escapeHtml } from './escape.js';

/// Holds the most characters of rich text that is parsed as HTML.
export const MAX_PARSED_LENGTH = 200_000;
/// Holds the deepest nesting of tags in rich text that is parsed as HTML.
export const MAX_PARSED_DEPTH = 100;

// Elements that hold no content, so their opening tag nests nothing.
const VOID = new Set(['area', 'base', 'br', 'col', 'embed', 'hr', 'img', 'input', 'link', 'meta', 'source', 'track', 'wbr']);

/// Tell whether rich text is too long, or nests its tags too deep, to be parsed as HTML.
/// The depth is counted from the tags as written, which a parser never nests much deeper.
export function tooComplexToParse(html) {
  if (html.length > MAX_PARSED_LENGTH) return true;
  let depth = 0;
  for (const [, closing, name] of html.matchAll(/<(\/?)([A-Za-z][^\s/>]*)/g)) {
    if (closing) depth = Math.max(0, depth - 1);
    else if (!VOID.has(name.toLowerCase()) && ++depth > MAX_PARSED_DEPTH) return true;
  }
  return false;
}

const named = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0' };

/// Decode the common named entities and numeric ones; decoding them first keeps plain text made from plain text unchanged.
export function decodeEntities(text) {
  return text.replace(/&(?:#(\d{1,7})|#x([0-9a-f]{1,6})|(amp|lt|gt|quot|apos|nbsp));/gi, (entity, dec, hex, name) => {
    if (name) return named[name.toLowerCase()];
    const code = dec ? Number(dec) : parseInt(hex, 16);
    return code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff) ? String.fromCodePoint(code) : entity;
  });
}

/// Turn rich text into the stored form without parsing it: every tag dropped except line breaks, the words escaped.
export function plainRichText(html) {
  return html.split(/<br\s*\/?>/i)
    .map((line) => escapeHtml(decodeEntities(line.replace(/<[^>]*>?/g, ''))))
    .join('<br>');
}

/// Remove every "<br>" at the end of stored rich text (in one pass, however many there are).
export function withoutTrailingBreaks(html) {
  let end = html.length;
  while (end >= 4 && html.startsWith('<br>', end - 4)) end -= 4;
  return html.slice(0, end);
}

/// Give the words of stored rich text as plain text: one line per line break or list item, tags dropped, entities decoded.
export function richTextWords(html) {
  if (typeof html !== 'string') return '';
  return decodeEntities(html.replace(/<br\s*\/?>|<\/li>/gi, '\n').replace(/<[^>]*>?/g, '')).replace(/\u00a0/g, ' ');
}
