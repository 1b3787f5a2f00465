// The editor's state around the document operations, and small sites to run them on.
import assert from 'node:assert/strict';
import { deepCopy } from '../../document/copy.js';
import { clearHistory, historyState, stepBack, stepForward } from '../../editor/project/history.js';
import { state } from '../../editor/state.js';
import { element, row, section, text } from './documents.js';

/// Make a document as the operations find it: the given pages, a menu bar on or off, an optional shared footer.
export function siteOf(pages, { nav = false, footer = null, siteName = 'Test Site' } = {}) {
  const site = {
    settings: {
      includeCredit: true, accent: '#2b6a4f', siteName, description: '', textScale: 2,
      nav: { enabled: nav, sticky: true }, social: {}, socialBottom: false,
    },
    pages,
  };
  if (footer) site.footer = footer;
  return { formatVersion: 2, edition: 2027, site };
}

/// Make a page of sections.
export const page = (id, name, sections = [], extra = {}) => ({ id, name, sections, ...extra });

/// Make a footer section.
export const footer = (id, words = '© Test') => section(id, [row(`row-${id}`, text(`el-${id}`, words))], { sectionType: 'footer' });

/// Make a one-page site shaped like a new template site: a named first page, four sections in the menu, a footer.
export function templateLikeSite() {
  const ticked = (id, type, label) => section(id, [row(`row-${id}`, text(`el-${id}`, label))], { sectionType: type, inNav: true, navLabel: label });
  return siteOf([page('home', "Your Café's Name", [
    section('sec-hero', [row('row-hero', text('el-hero', "Your Café's Name", { variant: 'heading' }),
      element('el-go', 'button', { text: 'See Our Menu', link: '#sec-services' }, 4))], { sectionType: 'hero' }),
    ticked('sec-about', 'about', 'About'),
    ticked('sec-services', 'services', 'Menu'),
    ticked('sec-gallery', 'gallery', 'Gallery'),
    section('sec-reviews', [], { sectionType: 'testimonials' }),
    ticked('sec-contact', 'contact', 'Contact'),
    footer('sec-footer', "© Your Café's Name"),
  ])], { nav: true, siteName: "Your Café's Name" });
}

/// Make the document current with its first page shown, nothing selected and an empty history.
export function start(doc, pageId = doc.site.pages[0].id) {
  state.doc = doc;
  state.pageId = pageId;
  state.selection = null;
  state.pickedButton = null;
  state.selectedLink = null;
  state.openStep = false;
  state.stepName = null;
  clearHistory();
}

/// Count the undo steps there are, then put them all back as they were.
export function undoDepth() {
  let depth = 0;
  while (stepBack()) depth++;
  for (let n = 0; n < depth; n++) stepForward();
  return depth;
}

/// Check that an operation made exactly one undo step (the history holding `depth` in all), and
/// that undoing it brings back the document before.
export function assertOneStep(before, depth = 1) {
  assert.equal(undoDepth(), depth, 'one undo step');
  const after = deepCopy(state.doc);
  stepBack();
  assert.deepEqual(state.doc, before, 'undo brings back the document before the change');
  stepForward();
  assert.deepEqual(state.doc, after);
}

/// Check that the history is as start() and a step back left it: nothing to undo, one step to redo.
export function assertHistoryUntouched() {
  assert.deepEqual(historyState(), { canUndo: false, canRedo: true });
}
