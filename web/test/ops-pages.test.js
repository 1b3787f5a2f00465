import test from 'node:test';
import assert from 'node:assert/strict';
import { deepCopy } from '../document/copy.js';
import { FOOTER_SHARED_NOTE } from '../editor/project/footer.js';
import { MENU_FULL_NOTE, TICKS_RESTORED_NOTE, TICKS_SET_ASIDE_NOTE } from '../editor/project/menu-ticks.js';
import {
  addPage, copyPage, deletePage, deletePageQuestion, menuCount, movePage, renamePage, setPageDescription, showPage, tabLabel,
  useSiteDescription,
} from '../editor/project/pages.js';
import { closeStep, openStepFor } from '../editor/edit.js';
import { historyState } from '../editor/project/history.js';
import { makeStarterDocument } from '../editor/project/templates.js';
import { state } from '../editor/state.js';
import { element, row, section, text } from './support/documents.js';
import { assertOneStep, footer, page, siteOf, start, templateLikeSite, undoDepth } from './support/editing.js';

const ids = (doc) => doc.site.pages.map((each) => each.id);
const ticked = (doc) => doc.site.pages.flatMap((each) => each.sections).filter((each) => each.inNav === true).map((each) => each.id);

test('adding a page to a template site names the home page, shares the footer and moves the menu to pages', () => {
  const doc = templateLikeSite();
  start(doc);
  const before = deepCopy(doc);
  const { pageId, notes } = addPage();
  const [home, added] = doc.site.pages;
  assert.equal(home.name, 'Home');
  assert.deepEqual([home.inNav, home.navLabel], [true, 'Home']);
  assert.deepEqual([added.id, added.name, added.inNav, added.navLabel], [pageId, 'New page', true, 'New page']);
  assert.equal(added.sections.length, 1);
  assert.deepEqual({ ...added.sections[0], id: 'x' }, {
    id: 'x', sectionType: 'custom', background: { type: 'color', value: '#ffffff' }, padding: 'medium', rows: [],
  });
  assert.equal(doc.site.footer.id, 'sec-footer');
  assert.ok(!home.sections.some((each) => each.id === 'sec-footer'));
  assert.deepEqual(doc.site.settings.nav.sectionTicks, ['sec-about', 'sec-services', 'sec-gallery', 'sec-contact']);
  assert.deepEqual(ticked(doc), []);
  assert.equal(notes, `${TICKS_SET_ASIDE_NOTE} ${FOOTER_SHARED_NOTE}`);
  assert.equal(menuCount(doc), 2);
  assert.equal(state.pageId, pageId);
  assertOneStep(before);
});

test('the only page is renamed "Home" only when its name says nothing of its own', () => {
  const cases = [
    ['', 'Home'], ['   ', 'Home'], ['My Site', 'Home'], ['Home', 'Home'], ['Test Site', 'Home'],
    ["Your Shop's Name", 'Home'], ['Your Business Name', 'Home'], ['Bakery on Main Street', 'Bakery on Main Street'],
  ];
  for (const [name, expected] of cases) {
    start(siteOf([page('home', name, [section('sec-a', [])])]));
    addPage();
    assert.equal(state.doc.site.pages[0].name, expected, name);
  }
  start(siteOf([page('home', 'My Site'), page('pg-b', 'B')]));
  addPage();
  assert.equal(state.doc.site.pages[0].name, 'My Site', 'a site of two pages keeps its names');
});

test('notes show only with the menu bar on, and a site without ticks or footer adds a page silently', () => {
  start(siteOf([page('home', 'Home', [section('sec-a', [], { inNav: true, navLabel: 'A' })])], { nav: false }));
  assert.equal(addPage().notes, '');
  assert.deepEqual(state.doc.site.settings.nav.sectionTicks, ['sec-a']);
  const plain = siteOf([page('home', 'Home', [section('sec-a', [])])], { nav: true });
  plain.site.settings.nav.sectionTicks = ['stale'];
  start(plain);
  assert.equal(addPage().notes, '');
  assert.equal('sectionTicks' in plain.site.settings.nav, false);
});

test('deleting back to one page brings the footer home and the sections back into the menu', () => {
  const doc = templateLikeSite();
  start(doc);
  const { pageId } = addPage();
  const before = deepCopy(doc);
  const { pageId: shown, notes } = deletePage(pageId);
  assert.equal(shown, 'home');
  assert.equal(state.pageId, 'home');
  assert.equal('footer' in doc.site, false);
  assert.equal(doc.site.pages[0].sections.at(-1).id, 'sec-footer');
  assert.deepEqual(ticked(doc), ['sec-about', 'sec-services', 'sec-gallery', 'sec-contact']);
  assert.equal('sectionTicks' in doc.site.settings.nav, false);
  assert.equal(notes, TICKS_RESTORED_NOTE);
  assertOneStep(before, 2);
});

test('a section ticked meanwhile keeps the stored ticks from coming back', () => {
  const doc = templateLikeSite();
  start(doc);
  const { pageId } = addPage();
  doc.site.pages[0].sections[0].inNav = true;
  assert.equal(deletePage(pageId).notes, '');
  assert.deepEqual(ticked(doc), ['sec-hero']);
  assert.equal('sectionTicks' in doc.site.settings.nav, false);
});

test('with 8 menu entries a new page stays out of the menu, and the note says so while the bar is on', () => {
  for (const nav of [true, false]) {
    const pages = Array.from({ length: 8 }, (_, n) => page(n ? `pg-${n}` : 'home', `P${n}`, [], { inNav: true, navLabel: `P${n}` }));
    start(siteOf(pages, { nav }));
    assert.equal(menuCount(state.doc), 8);
    const { pageId, notes } = addPage();
    const added = state.doc.site.pages.at(-1);
    assert.equal(added.id, pageId);
    assert.equal(added.inNav, undefined);
    assert.equal(added.navLabel, undefined);
    assert.equal(notes, nav ? MENU_FULL_NOTE : '');
  }
});

test('the home page joins the menu once, unless it was ever taken out', () => {
  start(siteOf([page('home', 'Start'), page('pg-b', 'B', [], { inNav: true, navLabel: 'B' })]));
  addPage();
  assert.deepEqual([state.doc.site.pages[0].inNav, state.doc.site.pages[0].navLabel], [true, 'Start']);
  start(siteOf([page('home', 'Start', [], { inNav: false }), page('pg-b', 'B')]));
  addPage();
  assert.equal(state.doc.site.pages[0].inNav, false);
});

test('the menu count counts ticked, labelled pages and sections and the shared footer', () => {
  const labelled = (id) => section(id, [], { inNav: true, navLabel: id });
  const cases = [
    ['one page: its ticked sections', siteOf([page('home', 'H', [labelled('a'), labelled('b'), section('c', [])], { inNav: true, navLabel: 'H' })]), 2],
    ['a blank label does not count', siteOf([page('home', 'H', [section('a', [], { inNav: true, navLabel: '  ' })])]), 0],
    ['several pages: pages, sections, footer', siteOf([page('home', 'H', [labelled('a')], { inNav: true, navLabel: 'H' }),
      page('pg-b', 'B', [labelled('b')])], { footer: { ...footer('f'), inNav: true, navLabel: 'Bottom' } }), 4],
  ];
  for (const [name, doc, count] of cases) assert.equal(menuCount(doc), count, name);
});

test('a copied page points its buttons, pictures and text links at the copies of its own sections', () => {
  const doc = siteOf([
    page('home', 'Home', [section('sec-top', [
      row('row-1', element('el-b', 'button', { text: 'Menu', link: '#sec-menu', more: [{ text: 'Away', link: '#sec-away' }] })),
      row('row-2', element('el-i', 'image', { src: '', link: '#sec-menu', linkKind: 'section' }),
        element('el-card', 'card', { children: [text('el-t', '<a href="#sec-menu">Menu</a> and <a href="#sec-menu-2">not this</a>')] })),
    ], { inNav: true, navLabel: 'Top' }), section('sec-menu', [], { inNav: true, navLabel: 'Menu' })]),
    page('pg-away', 'Away', [section('sec-away', [])]),
  ]);
  start(doc);
  const { pageId } = copyPage('home');
  const copy = doc.site.pages[1];
  assert.deepEqual(ids(doc), ['home', pageId, 'pg-away']);
  assert.equal(state.pageId, pageId);
  assert.deepEqual([copy.name, copy.inNav, copy.navLabel], ['Home copy', false, 'Home copy']);
  const [top, menu] = copy.sections;
  assert.notEqual(menu.id, 'sec-menu');
  assert.equal(top.inNav, undefined);
  const [button] = top.rows[0].elements;
  const [image, card] = top.rows[1].elements;
  assert.equal(button.props.link, '#' + menu.id);
  assert.equal(button.props.more[0].link, '#sec-away', 'a link to another page stays');
  assert.equal(image.props.link, '#' + menu.id);
  assert.equal(card.props.children[0].props.text, `<a href="#${menu.id}">Menu</a> and <a href="#sec-menu-2">not this</a>`);
  assert.notEqual(card.props.children[0].id, 'el-t');
  assert.equal(doc.site.pages[0].sections[0].rows[0].elements[0].props.link, '#sec-menu', 'the source keeps its links');
});

test('copying the only page shares its footer and moves the menu to pages', () => {
  const doc = templateLikeSite();
  doc.site.pages[0].name = '';
  start(doc);
  const before = deepCopy(doc);
  const { pageId, notes } = copyPage('home');
  assert.equal(doc.site.pages[1].name, 'Copy');
  assert.equal(doc.site.footer.id, 'sec-footer');
  assert.ok(!doc.site.pages[1].sections.some((each) => each.sectionType === 'footer'), 'the footer is shared, not copied');
  assert.deepEqual([doc.site.pages[0].inNav, doc.site.pages[0].navLabel], [true, 'Untitled page']);
  assert.equal(doc.site.pages[1].id, pageId);
  assert.equal(notes, `${TICKS_SET_ASIDE_NOTE} ${FOOTER_SHARED_NOTE}`);
  assertOneStep(before);
});

test('a page moves to a place after the home page', () => {
  const cases = [
    ['place 3 to place 1 stops at place 2', 'pg-3', 1, ['home', 'pg-3', 'pg-2', 'pg-4']],
    ['down one place', 'pg-2', 3, ['home', 'pg-3', 'pg-2', 'pg-4']],
    ['a place past the end is the last', 'pg-2', 99, ['home', 'pg-3', 'pg-4', 'pg-2']],
    ['a rounded place', 'pg-4', 2.4, ['home', 'pg-4', 'pg-2', 'pg-3']],
    ['not a number reads as 1', 'pg-4', 'soon', ['home', 'pg-4', 'pg-2', 'pg-3']],
  ];
  for (const [name, pageId, place, order] of cases) {
    start(siteOf(['home', 'pg-2', 'pg-3', 'pg-4'].map((id) => page(id, id))));
    assert.equal(movePage(pageId, place), true, name);
    assert.deepEqual(ids(state.doc), order, name);
    assert.equal(undoDepth(), 1, name);
  }
});

test('tab labels keep 20 characters and cut longer names to 19 and an ellipsis', () => {
  const cases = [
    ['Opening Hours and Prices for 2027', 'Opening Hours and P…'],
    ['Exactly twenty chars', 'Exactly twenty chars'],
    ['Prices and times of  the week', 'Prices and times of…'],
    ['', 'Untitled page'],
    ['   ', 'Untitled page'],
    ['Café 😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀', 'Café 😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀'],
    ['😀'.repeat(21), '😀'.repeat(19) + '…'],
  ];
  for (const [name, label] of cases) assert.equal(tabLabel(name), label, name);
  assert.equal(tabLabel('Exactly twenty chars').length, 20);
});

test('renaming a page keeps a menu label that matched it in step, one undo step per page', () => {
  start(siteOf([page('home', 'Home'), page('pg-b', 'Menu', [], { inNav: true, navLabel: 'Menu' }),
    page('pg-c', 'Prices', [], { inNav: true, navLabel: 'Our prices' })]));
  for (const name of ['Men', 'Me', 'Drinks']) assert.equal(renamePage('pg-b', name), true);
  assert.equal(renamePage('pg-c', 'Costs'), true);
  const [, b, c] = state.doc.site.pages;
  assert.deepEqual([b.name, b.navLabel], ['Drinks', 'Drinks']);
  assert.deepEqual([c.name, c.navLabel], ['Costs', 'Our prices']);
  closeStep();
  assert.equal(undoDepth(), 2);
});

test('typing a page name joins the step its field opened on focus', () => {
  start(siteOf([page('home', 'Home'), page('pg-b', 'Menu')]));
  openStepFor({ name: 'the page name field' });
  for (const name of ['Men', 'Me']) renamePage('pg-b', name);
  closeStep();
  assert.equal(undoDepth(), 1);
});

test('a page description is cut to 160 characters, and a blank one is removed', () => {
  start(siteOf([page('home', 'Home'), page('pg-b', 'B')]));
  assert.equal(setPageDescription('pg-b', 'é'.repeat(170)), true);
  assert.equal(state.doc.site.pages[1].description, 'é'.repeat(160));
  setPageDescription('pg-b', '   ');
  assert.equal('description' in state.doc.site.pages[1], false);
  closeStep();
  assert.equal(undoDepth(), 1, 'typing in one field is one step');
  state.doc.site.settings.description = 'Coffee by the river.';
  assert.equal(useSiteDescription('pg-b'), true);
  assert.equal(state.doc.site.pages[1].description, 'Coffee by the river.');
});

test('the delete question names the page as shown', () => {
  assert.deepEqual(deletePageQuestion({ name: '' }), {
    title: 'Delete this page?',
    text: 'The page "Untitled page" and everything on it will be deleted. Undo brings it back.',
    confirm: 'Delete page',
  });
  assert.equal(deletePageQuestion({ name: 'Menu' }).text.slice(0, 16), 'The page "Menu" ');
});

test('deleting the page shown shows the page before it; deleting another keeps the page shown', () => {
  start(siteOf(['home', 'pg-2', 'pg-3', 'pg-4'].map((id) => page(id, id))), 'pg-3');
  state.selection = { kind: 'section', id: 'x' };
  assert.equal(deletePage('pg-3').pageId, 'pg-2');
  assert.equal(state.selection, null);
  assert.equal(deletePage('pg-4').pageId, 'pg-2');
  assert.deepEqual(ids(state.doc), ['home', 'pg-2']);
});

test('showing a page clears the selection without a change of the document', () => {
  start(siteOf([page('home', 'Home'), page('pg-b', 'B')]));
  state.selection = { kind: 'row', id: 'row-x' };
  assert.equal(showPage('pg-b'), true);
  assert.deepEqual([state.pageId, state.selection], ['pg-b', null]);
  assert.equal(historyState().canUndo, false);
  assert.equal(showPage('pg-b'), false);
  assert.equal(showPage('pg-gone'), false);
});

test('the starter page gets a second page without notes, and its copy links to its own gallery', () => {
  start(makeStarterDocument());
  assert.deepEqual(addPage().notes, '');
  assert.deepEqual(state.doc.site.pages.map((each) => [each.name, each.inNav, each.navLabel]),
    [['Home', true, 'Home'], ['New page', true, 'New page']]);
  assert.equal('sectionTicks' in (state.doc.site.settings.nav ?? {}), false);
  assert.equal(copyPage('home').notes, '');
  const copy = state.doc.site.pages[1];
  assert.equal(copy.sections[0].rows[3].elements[0].props.link, '#' + copy.sections[1].id);
  assert.notEqual(copy.sections[1].id, 'sec-gallery');
});
