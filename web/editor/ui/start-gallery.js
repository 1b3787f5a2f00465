// The start gallery: the full-window layer offering the blank document and the five templates,
// shown at start-up, from "New…", and when a file could not be opened.
import { prefersWhiteText, NEAR_BLACK } from '../../document/colour.js';
import { uprightFontFaces } from '../../render/fonts/section.js';
import { fontStack } from '../../render/fonts/stack.js';
import { readButtonShape } from '../../document/looks/buttons.js';
import { paletteById } from '../../document/looks/palettes.js';
import { pairById } from '../../document/looks/font-list.js';
import { guardReplacement, startNewDocument } from '../project/files.js';
import { afterFirstFrame, afterPageData } from '../page-data/arrival.js';
import { TEMPLATES } from '../../document/templates/table.js';
import { makeBlankDocument, makeTemplateDocument } from '../project/templates.js';
import { writeFontFaces, writeHeadStyle } from './canvas-styles.js';
import { fillStartupList } from './startup-choice.js';

const byId = (id) => document.getElementById(id);
const headingFont = (record) => pairById(record.fonts)?.heading ?? 'georgia';

function element(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

function tileButton(key, className) {
  const tile = element('button', className);
  tile.type = 'button';
  tile.dataset.template = key;
  return tile;
}

function blankTile() {
  const tile = tileButton('blank', 'tpl-tile blank');
  const thumb = element('span', 'tpl-thumb');
  thumb.append(element('span', 'tpl-plus', '+'), element('span', 'tpl-scratch', 'Start from Scratch'));
  tile.append(thumb, element('span', 'l-name', 'Blank Canvas'), element('span', 'l-desc', 'One empty section, ready for anything.'));
  return tile;
}

// A thumbnail in the template's palette: its name in the heading font, two text bars and a button.
function templateTile(record) {
  const palette = paletteById(record.palette);
  const main = palette?.main ?? '#ffffff';
  const dark = prefersWhiteText(main);
  const tile = tileButton(record.key, 'tpl-tile');
  const thumb = element('span', 'tpl-thumb');
  thumb.style.background = main;
  const name = element('span', 'tpl-biz', record.bizName);
  name.style.color = dark ? '#ffffff' : NEAR_BLACK;
  name.style.fontFamily = fontStack(headingFont(record));
  const bars = ['tpl-bar', 'tpl-bar short'].map((className) => {
    const bar = element('span', className);
    bar.style.background = dark ? 'rgba(255,255,255,.4)' : record.photoBg;
    return bar;
  });
  const button = element('span', 'tpl-button');
  button.style.background = palette?.accent ?? '#1d4ed8';
  button.style.borderRadius = readButtonShape(record.buttons ?? 'rounded').demoRadius;
  thumb.append(name, ...bars, button);
  tile.append(thumb, element('span', 'l-name', record.name), element('span', 'l-desc', record.desc));
  return tile;
}

/// Start a new document from a gallery tile's key ("blank" or a template), asking first about unsaved changes.
export function chooseStartingPoint(key) {
  const record = TEMPLATES.find((item) => item.key === key) ?? null;
  const reason = record ? `Starting from the ${record.name} template replaces the page.` : 'Starting from a Blank Canvas replaces the page.';
  return guardReplacement(reason, () => startNewDocument(record ? makeTemplateDocument(record) : makeBlankDocument(), record));
}

/// Show the start gallery with freshly built tiles; the current document stays until one is chosen.
export function showStartGallery() {
  // The tiles need only their heading faces; every face follows once the gallery is on screen,
  // so that a chosen template's page draws in its fonts at once.
  writeHeadStyle('galleryFaces', uprightFontFaces(TEMPLATES.map(headingFont)));
  afterFirstFrame(writeFontFaces);
  byId('galleryGrid').replaceChildren(blankTile(), ...TEMPLATES.map(templateTile));
  fillStartupList(byId('startupPick'), false);
  byId('galleryOverlay').hidden = false;
  byId('galleryGrid').querySelector('.tpl-tile')?.focus();
}

/// Hide the start gallery, keeping the current document.
export function hideStartGallery() {
  byId('galleryOverlay').hidden = true;
}

/// Wire the gallery's tiles, close button and dim area.
export function setUpStartGallery() {
  const overlay = byId('galleryOverlay');
  byId('galleryGrid').addEventListener('click', (event) => {
    const tile = event.target.closest('.tpl-tile');
    if (tile) afterPageData(chooseStartingPoint)(tile.dataset.template);
  });
  byId('galleryClose').addEventListener('click', hideStartGallery);
  overlay.addEventListener('click', (event) => {
    if (event.target === overlay) hideStartGallery();
  });
  // Escape keeps the current page wherever the focus is, unless a dialog above the gallery takes it.
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && !overlay.hidden && !document.querySelector('dialog[open]')) hideStartGallery();
  });
}
