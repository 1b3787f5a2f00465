// The style elements in the editor's head that style the site on the canvas: the base site
// style sheet and the three rule sets scoped to the canvas. Each is written only when its
// text changes, so an unchanged redraw costs the style engine nothing.
import { canvasStyleRules } from '../../render/index.js';
import { baseCss } from '../../render/site-css.js';

const written = new Map();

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

/// Bring the site's base style sheet and the canvas rules of a document into the editor's head.
export function refreshCanvasStyles(doc) {
  writeHeadStyle('siteCss', baseCss);
  const { fontFaces, fontRules, shapeRules } = canvasStyleRules(doc);
  writeHeadStyle('fontFaces', fontFaces);
  writeHeadStyle('fontRules', fontRules);
  writeHeadStyle('shapeRules', shapeRules);
}
