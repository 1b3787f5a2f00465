// The site style sheet ("style.css" of an export) and the three rule sets the canvas uses.
import { objectOrEmpty } from '../document/values.js';
import { fontSection } from './fonts/section.js';
import { fontRules } from './fonts/rules.js';
import { menuBarRules } from './menubar-css.js';
import { baseCss } from './site-css.js';
import { shapeRules } from './site-rules.js';

/// Build the site style sheet: the base text, a line break, then the fonts and the site's own rules.
/// Option files: the export's file registry, which takes the font files; without it they stay data URIs.
export function siteStyleSheet(doc, { files = null } = {}) {
  const settings = objectOrEmpty(doc?.site?.settings);
  return baseCss.trim() + '\n' + fontSection(doc, menuBarRules(settings), files) + shapeRules(doc);
}

// Font rules reach only the canvas: the page wrapper becomes the canvas itself, and selectors
// that could also match the editor's own interface get the canvas in front.
function scopeFontRules(css) {
  return css
    .replace(/^\.cw-site\{/gm, '#canvas.cw-site{')
    .replace(/(^|,)(?=\.cw-el-text|\.cw-nav-|\.cw-menu-btn)/gm, '$1#canvas ')
    .replace(/^\.cw-btn\{/gm, '#canvas .cw-btn{');
}

/// Build the texts of the canvas's style elements "fontRules" and "shapeRules"; its "fontFaces"
/// are the same for every document (canvasFontFaces).
export function canvasStyleRules(doc) {
  const settings = objectOrEmpty(doc?.site?.settings);
  return {
    fontRules: scopeFontRules(fontRules(doc, menuBarRules(settings))),
    shapeRules: shapeRules(doc, '#canvas '),
  };
}
