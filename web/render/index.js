// The renderer's entry points: a page body, the site style sheet and the page file names.
import { currentPage, pageList } from '../document/tree.js';
import { isPlainObject } from '../document/values.js';
import { renderBody } from './body.js';
import { renderContext } from './context.js';
import { fileNamesOf } from './page-names.js';

/// Build the site style sheet (siteStyleSheet) and the canvas's font and shape rules (canvasStyleRules).
export { siteStyleSheet, canvasStyleRules } from './stylesheet.js';
/// Build the style of the "cw-site" wrapper around a page body.
export { siteStyle } from './body.js';
/// Make the slug a page name gives its file.
export { pageSlug } from './page-names.js';

/// Render the body of a page (a page object, or a page id; the home page when neither) as HTML.
/// Options: see renderContext (editing, selection, picked, drag, lineBreak, photoPath, pictureUrl).
export function renderPageBody(doc, page, options = {}) {
  const shown = isPlainObject(page) ? page : currentPage(doc, page);
  return shown ? renderBody(renderContext(doc, shown, options)) : '';
}

/// List the file names of the pages in page order: "index.html", then slugs plus ".html".
export function pageFileNames(doc) {
  return fileNamesOf(pageList(doc));
}
