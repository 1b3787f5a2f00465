// Drawing the current page on the canvas. A redraw is one string assignment of the whole
// page body: nothing of the previous drawing is kept, and no layout is read in between.
import { currentPage } from '../../document/tree.js';
import { renderPageBody, siteStyle } from '../../render/index.js';
import { readLanguage } from '../../document/looks/languages.js';
import { createPictureUrls } from '../picture-urls.js';
import { state } from '../state.js';
import { refreshCanvasStyles } from './canvas-styles.js';
import { countingLink } from './select.js';

const SITE_PROPERTIES = ['--cw-accent', '--cw-button', '--cw-btn-ink'];
const afterRedraw = [];
// Pictures are named by object URL on the canvas, so a redraw never copies their megabytes.
let pictureUrls = null;

function applySiteProperties(canvas, doc) {
  const set = new Map(siteStyle(doc).split(';').map((pair) => {
    const colon = pair.indexOf(':');
    return [pair.slice(0, colon), pair.slice(colon + 1)];
  }));
  for (const name of SITE_PROPERTIES) {
    const value = set.get(name) ?? '';
    if (canvas.style.getPropertyValue(name) === value) continue;
    if (value) canvas.style.setProperty(name, value);
    else canvas.style.removeProperty(name);
  }
}

function markSelectedLink(canvas) {
  for (const node of canvas.querySelectorAll('[data-selected-link]')) node.removeAttribute('data-selected-link');
  const link = countingLink();
  if (!link || link.index < 0) return;
  const element = canvas.querySelector(`[data-el-id="${CSS.escape(link.id)}"]`);
  element?.querySelectorAll('a')[link.index]?.setAttribute('data-selected-link', '');
}

/// Redraw the canvas from the current document: site colours, language, the page body, the
/// selected link, the canvas style rules, then whatever follows a redraw (tabs, palette).
export function redrawCanvas() {
  const canvas = document.getElementById('canvas');
  const { doc } = state;
  canvas.classList.toggle('editing', !state.preview);
  applySiteProperties(canvas, doc);
  const lang = readLanguage(doc?.site?.settings).id;
  if (canvas.lang !== lang) canvas.lang = lang;
  pictureUrls ??= createPictureUrls(window);
  canvas.innerHTML = renderPageBody(doc, currentPage(doc, state.pageId), {
    editing: !state.preview,
    selection: state.selection ?? {},
    picked: state.pickedButton ?? {},
    ...(state.preview ? {} : { pictureUrl: pictureUrls.urlFor }),
    drag: state.drag ?? {},
    lineBreak: state.lineBreak,
  });
  pictureUrls.sweep();
  markSelectedLink(canvas);
  refreshCanvasStyles(doc);
  for (const listener of afterRedraw) listener();
}

/// Call `listener` after every canvas redraw (the page tabs, the palette's menu bar item).
export function whenRedrawn(listener) {
  afterRedraw.push(listener);
}
