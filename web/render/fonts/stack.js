// The font-family value of a font and whether it may be slanted.
import { FONTS } from '../../document/looks/font-list.js';
import { facesOf } from './faces.js';
import { rowOf } from '../../document/looks/table.js';

/// Return the font-family value of a font id; an unknown id counts as Georgia.
export function fontStack(id) {
  const font = rowOf(FONTS, id, 'georgia');
  const [first] = facesOf(font.id);
  return first ? `"${first.family}", ${font.fallback}` : font.fallback;
}

/// Tell whether a font has italic letters: Georgia, or a font with an italic face.
export function fontHasItalic(id) {
  const font = rowOf(FONTS, id, 'georgia');
  return font.id === 'georgia' || facesOf(font.id).some((face) => face.style === 'italic');
}

/// Return "font-synthesis:weight;" for a font without italic, so the browser never slants it; else "".
export function fontSynthesis(id) {
  return fontHasItalic(id) ? '' : 'font-synthesis:weight;';
}
