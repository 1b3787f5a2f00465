// The @font-face rules: the font section of a site style sheet (with the font files as files of
// the export, or as data URIs where there is no export), every face for the canvas, and the
// editor's own face.
import { faceData } from './data.js';
import { EDITOR_FACE, FONT_FACES, FONT_SUBSETS } from './faces.js';
import { registeredPath } from '../photos.js';
import { FONTS } from '../../document/looks/font-list.js';
import { fontRules } from './rules.js';
import { subsetsNeeded } from './subsets.js';
import { fontsUsed } from './used.js';

/// Holds the web address of the fonts' licence, named in every exported font comment.
export const FONT_LICENCE_URL = 'https://openfontlicense.org';

const rangeOf = new Map(FONT_SUBSETS.map((subset) => [subset.id, subset.range]));

// Where a browser finds a face's file: its "fonts/" path in the export's file registry, or the data itself.
function faceSource(data, files) {
  const uri = `data:font/woff2;base64,${data}`;
  return files ? registeredPath(files, 'fonts', uri, 'woff2') : uri;
}

/// Write one face's @font-face rules, one per subset (of those the face has) with the characters it covers.
/// With the export's file registry each file becomes a "fonts/" file, so a page fetches only what it shows.
export function faceRules(face, subsets = FONT_SUBSETS.map((subset) => subset.id), files = null) {
  const [low, high] = face.weights;
  return subsets.flatMap((subset) => {
    const data = faceData(face.key, subset);
    return data === undefined ? [] : [`@font-face{font-family:"${face.family}";src:url(${faceSource(data, files)}) format("woff2");` +
      `font-weight:${low} ${high};font-style:${face.style};font-display:swap;unicode-range:${rangeOf.get(subset)};}\n`];
  }).join('');
}

/// Write the font section of a site style sheet: licence comment, the used faces, then the font rules.
/// `files` is the export's file registry; without one the faces stay data URIs.
export function fontSection(doc, menuBarRules = '', files = null) {
  const used = fontsUsed(doc);
  const rules = fontRules(doc, menuBarRules);
  if (used.length === 0) return rules;
  const names = used.map(([id]) => FONTS.find((font) => font.id === id).name);
  const subsets = subsetsNeeded(doc);
  const faces = used.flatMap(([id, italic]) =>
    FONT_FACES.filter((face) => face.font === id && (face.style === 'normal' || italic)));
  return `/* Fonts: ${names.join(', ')}. SIL Open Font License 1.1, ${FONT_LICENCE_URL} */\n` +
    faces.map((face) => faceRules(face, subsets, files)).join('') + rules;
}

let canvasFaces = null;

/// Write the @font-face rules of every face, with every subset, for the canvas. The text is
/// megabytes long and never changes, so it is built once and the same string is returned.
export function canvasFontFaces() {
  canvasFaces ??= FONT_FACES.map((face) => faceRules(face)).join('');
  return canvasFaces;
}

/// Write the @font-face rules of the upright faces of the fonts `fontIds`, every subset: enough
/// for a few words drawn in each, without the megabytes of every face.
export function uprightFontFaces(fontIds) {
  return FONT_FACES.filter((face) => face.style === 'normal' && fontIds.includes(face.font))
    .map((face) => faceRules(face)).join('');
}

/// Write the @font-face rules of the editor's own face ("CW Science Gothic", weight 600).
export function editorFontFace() {
  return faceRules(EDITOR_FACE, ['latin', 'latin-ext']);
}
