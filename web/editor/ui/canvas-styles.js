// The style elements in the editor's head that style the site on the canvas: the base site
// style sheet and the three rule sets scoped to the canvas. Each is written only when its
// text changes, so an unchanged redraw costs the style engine nothing.
import { canvasStyleRules } from '../../render/index.js';
import { canvasFontFaces } from '../../render/fonts/section.js';
import { baseCss } from '../../render/site-css.js';
import { documentRevision } from '../edit.js';
import { whenPageData } from '../page-data/arrival.js';

const written = new Map();
// The rules depend on the document alone, so a redraw for a new selection skips them.
let rulesFor = { doc: null, revision: -1 };

/// Write a style element of the editor's head (created on first use) unless it holds this text already.
export function writeHeadStyle(id, text) {
  if (written.get(id) === text) return;
  written.set(id, text);
  let style = document.getElementById(id);
  if (!style) {
    style = document.createElement('style');
    style.id = id;
    document.head.append(style);
  }
  style.textContent = text;
}

/// Bring the site's base style sheet and the canvas rules of a document into the editor's head,
/// unless they were made for this document as it stands.
export function refreshCanvasStyles(doc) {
  const revision = documentRevision();
  if (rulesFor.doc === doc && rulesFor.revision === revision) return;
  rulesFor = { doc, revision };
  writeHeadStyle('siteCss', baseCss);
  const { fontRules, shapeRules } = canvasStyleRules(doc);
  // The faces are megabytes of style text that take the engine most of a second to read, so
  // they wait until a rule names one of the site fonts; once written they stay.
  if (written.has('fontFaces') || fontRules.includes('"CW ')) writeFontFaces();
  writeHeadStyle('fontRules', fontRules);
  writeHeadStyle('shapeRules', shapeRules);
}

/// Write every font face, for the canvas and for the panel's font lists that draw each font in
/// itself: at once where the page has its fonts, else once they have come.
export function writeFontFaces() {
  whenPageData(() => writeHeadStyle('fontFaces', canvasFontFaces()));
}
