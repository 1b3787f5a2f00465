import test from 'node:test';
import assert from 'node:assert/strict';
import { setMenuBarEnabled, setPageInMenu, setSectionInMenu } from '../editor/project/menu.js';
import { state } from '../editor/state.js';
import { section } from './support/documents.js';
import { page, siteOf, start, undoDepth } from './support/editing.js';

const inMenu = (list) => list.filter((each) => each.inNav === true).map((each) => [each.id, each.navLabel]);

test('turning the menu bar on with an empty menu ticks the first 8 pages of a site of several pages', () => {
  const pages = Array.from({ length: 10 }, (_, n) => page(n ? `pg-${n}` : 'home', n === 1 ? ' ' : `P${n}`, [],
    n === 2 ? { navLabel: 'Second' } : {}));
  start(siteOf(pages));
  assert.equal(setMenuBarEnabled(true), true);
  assert.equal(state.doc.site.settings.nav.enabled, true);
  assert.deepEqual(inMenu(state.doc.site.pages), [
    ['home', 'P0'], ['pg-1', 'Untitled page'], ['pg-2', 'Second'], ...[3, 4, 5, 6, 7].map((n) => [`pg-${n}`, `P${n}`]),
  ]);
  assert.equal(undoDepth(), 1);
});

test('turning the menu bar on with an empty menu ticks the page\'s about, services, gallery and contact sections', () => {
  const kinds = ['hero', 'about', 'services', 'gallery', 'testimonials', 'contact', 'custom', 'footer'];
  start(siteOf([page('home', 'Home', kinds.map((kind) => section(kind, [], {
    sectionType: kind, ...(kind === 'services' ? { navLabel: 'Menu' } : {}),
  })))]));
  setMenuBarEnabled(true);
  assert.deepEqual(inMenu(state.doc.site.pages[0].sections),
    [['about', 'About'], ['services', 'Menu'], ['gallery', 'Gallery'], ['contact', 'Contact']]);
});

test('turning the menu bar on keeps a menu that has entries, and off leaves the ticks alone', () => {
  start(siteOf([page('home', 'Home', [section('about', [], { sectionType: 'about' }),
    section('mine', [], { inNav: true, navLabel: 'Mine' })])]));
  setMenuBarEnabled(true);
  assert.deepEqual(inMenu(state.doc.site.pages[0].sections), [['mine', 'Mine']]);
  setMenuBarEnabled(false);
  assert.equal(state.doc.site.settings.nav.enabled, false);
  assert.deepEqual(inMenu(state.doc.site.pages[0].sections), [['mine', 'Mine']]);
});

test('ticking a page or section gives it a label when it has none', () => {
  start(siteOf([page('home', 'Home', [section('about', [], { sectionType: 'about' }), section('plain', [])]),
    page('pg-b', 'Prices')], { footer: section('f', [], { sectionType: 'footer', navLabel: 'Find us' }) }));
  setPageInMenu('pg-b', true);
  setSectionInMenu('about', true);
  setSectionInMenu('f', true);
  assert.deepEqual(inMenu(state.doc.site.pages), [['pg-b', 'Prices']]);
  assert.deepEqual(inMenu([...state.doc.site.pages[0].sections, state.doc.site.footer]), [['about', 'About'], ['f', 'Find us']]);
  setPageInMenu('pg-b', false);
  assert.equal(state.doc.site.pages[1].inNav, false);
  assert.equal(state.doc.site.pages[1].navLabel, 'Prices');
  assert.equal(undoDepth(), 4);
});
