import test from 'node:test';
import assert from 'node:assert/strict';
import { deepCopy } from '../document/copy.js';
import {
  addSection, deleteSection, duplicateSection, moveSection, moveSectionToPage, setSectionKind, setSectionName, shareFooter,
} from '../editor/project/sections.js';
import { sectionKindNote, sectionNameNote } from '../editor/project/section-notes.js';
import { closeStep } from '../editor/edit.js';
import { state } from '../editor/state.js';
import { row, section, text } from './support/documents.js';
import { assertOneStep, footer, page, siteOf, start, undoDepth } from './support/editing.js';

const order = (list) => list.map((each) => each.id);
const homeSections = () => order(state.doc.site.pages[0].sections);
const withText = (id) => section(id, [row(`row-${id}`, text(`el-${id}`, id))]);

// A page of three sections and its own footer.
const pageWithFooter = () => siteOf([page('home', 'Home', [withText('a'), withText('b'), section('c', []), footer('f')])]);

test('a new section goes after the selection, never below the page footer', () => {
  const cases = [
    ['nothing selected: at the end, above the footer', null, ['a', 'b', 'c', 'NEW', 'f']],
    ['after the selected section', { kind: 'section', id: 'a' }, ['a', 'NEW', 'b', 'c', 'f']],
    ['after the section of the selected element', { kind: 'element', id: 'el-b' }, ['a', 'b', 'NEW', 'c', 'f']],
    ['after the section of the selected row', { kind: 'row', id: 'row-a' }, ['a', 'NEW', 'b', 'c', 'f']],
    ['a selected page footer gets it above', { kind: 'section', id: 'f' }, ['a', 'b', 'c', 'NEW', 'f']],
    ['the menu bar selected: at the end', { kind: 'menu', id: null }, ['a', 'b', 'c', 'NEW', 'f']],
  ];
  for (const [name, selection, expected] of cases) {
    start(pageWithFooter());
    state.selection = selection;
    const { id } = addSection();
    assert.deepEqual(homeSections().map((each) => (each === id ? 'NEW' : each)), expected, name);
    assert.deepEqual(state.selection, { kind: 'section', id }, name);
  }
  start(siteOf([page('home', 'Home', [withText('a')]), page('pg-b', 'B')], { footer: footer('shared') }));
  state.selection = { kind: 'section', id: 'shared' };
  const { id } = addSection();
  assert.deepEqual(homeSections(), ['a', id], 'with the shared footer selected it goes at the end');
});

test('a copied section has new ids, is out of the menu and is selected; a footer copy is an ordinary section above it', () => {
  const doc = siteOf([page('home', 'Home', [withText('a'), footer('f')])]);
  doc.site.pages[0].sections[0].inNav = true;
  start(doc);
  const before = deepCopy(doc);
  const { id } = duplicateSection('a');
  const copy = doc.site.pages[0].sections[1];
  assert.deepEqual(homeSections(), ['a', id, 'f']);
  assert.equal(copy.inNav, undefined);
  assert.notEqual(copy.rows[0].id, 'row-a');
  assert.notEqual(copy.rows[0].elements[0].id, 'el-a');
  assert.deepEqual(state.selection, { kind: 'section', id });
  assertOneStep(before);
  const { id: footerCopy } = duplicateSection('f');
  assert.deepEqual(homeSections(), ['a', id, footerCopy, 'f']);
  assert.equal(state.doc.site.pages[0].sections[2].sectionType, 'custom');
});

test('deleting the shared footer removes it from every page', () => {
  start(siteOf([page('home', 'Home', [withText('a')]), page('pg-b', 'B')], { footer: footer('shared') }));
  state.selection = { kind: 'section', id: 'shared' };
  assert.equal(deleteSection('shared'), true);
  assert.equal('footer' in state.doc.site, false);
  assert.equal(state.selection, null);
  assert.equal(deleteSection('a'), true);
  assert.deepEqual(homeSections(), []);
});

test('sections move up and down past anything but a footer', () => {
  const cases = [
    ['up', 'b', -1, ['b', 'a', 'c', 'f']],
    ['down', 'b', 1, ['a', 'c', 'b', 'f']],
    ['not below the footer', 'c', 1, false],
    ['not above the top', 'a', -1, false],
    ['a footer never moves', 'f', -1, false],
  ];
  for (const [name, id, direction, expected] of cases) {
    start(pageWithFooter());
    const moved = moveSection(id, direction);
    if (expected === false) {
      assert.equal(moved, false, name);
      assert.deepEqual(homeSections(), ['a', 'b', 'c', 'f'], name);
    } else {
      assert.deepEqual(homeSections(), expected, name);
      assert.deepEqual(state.selection, { kind: 'section', id }, name);
    }
  }
});

test('a section moved to another page goes above its footer, and the flash names the page', () => {
  const cases = [
    ['above the footer', 'b', ['x', 'b', 'xf']],
    ['a footer goes to the end', 'f', ['x', 'xf', 'f']],
  ];
  for (const [name, id, expected] of cases) {
    start(siteOf([page('home', 'Home', [withText('a'), withText('b'), footer('f')]),
      page('pg-b', 'Opening "Hours"', [withText('x'), footer('xf')])]));
    state.selection = { kind: 'section', id };
    assert.deepEqual(moveSectionToPage(id, 'pg-b'), { flash: 'Moved to the page "Opening "Hours"".' }, name);
    assert.deepEqual(order(state.doc.site.pages[1].sections), expected, name);
    assert.ok(!homeSections().includes(id), name);
    assert.equal(state.selection, null, name);
  }
});

test('a page footer becomes the shared footer of a site of several pages', () => {
  start(siteOf([page('home', 'Home', [withText('a'), footer('f')]), page('pg-b', 'B')]));
  assert.equal(shareFooter('f'), true);
  assert.equal(state.doc.site.footer.id, 'f');
  assert.deepEqual(homeSections(), ['a']);
});

test('changing the kind follows the hero and footer rules', () => {
  const cases = [
    ['an empty section becomes a hero with a headline', siteOf([page('home', 'Home', [section('a', [])])]), 'a', 'hero', (doc) => {
      const hero = doc.site.pages[0].sections[0];
      assert.equal(hero.padding, 'large');
      assert.deepEqual(hero.rows.map((each) => each.elements[0].props), [
        { text: 'Your headline goes here', variant: 'heading', align: 'center' },
        { text: 'One short line about what you do.', variant: 'subheading', align: 'center' },
      ]);
    }],
    ['a hero with words keeps them', siteOf([page('home', 'Home', [withText('a')])]), 'a', 'hero', (doc) => {
      assert.equal(doc.site.pages[0].sections[0].navLabel, undefined, 'a plain section has no name to keep');
      assert.deepEqual(order(doc.site.pages[0].sections[0].rows), ['row-a']);
      assert.equal(doc.site.pages[0].sections[0].padding, 'medium');
    }],
    ['an about section keeps its name as a hero',
      siteOf([page('home', 'Home', [{ ...withText('a'), sectionType: 'about' }])]), 'a', 'hero', (doc) => {
        assert.deepEqual([doc.site.pages[0].sections[0].sectionType, doc.site.pages[0].sections[0].navLabel], ['hero', 'About']);
      }],
    ['a new footer on one page: the old one becomes a section, the new one goes last',
      siteOf([page('home', 'Home', [withText('a'), withText('b'), footer('f')])]), 'a', 'footer', (doc) => {
        assert.deepEqual(order(doc.site.pages[0].sections), ['b', 'f', 'a']);
        assert.deepEqual(doc.site.pages[0].sections.map((each) => each.sectionType), ['custom', 'custom', 'footer']);
      }],
    ['a new footer on several pages: shared, the old shared one comes onto the page',
      siteOf([page('home', 'Home', [withText('a'), withText('b')]), page('pg-b', 'B')], { footer: footer('f') }), 'a', 'footer', (doc) => {
        assert.equal(doc.site.footer.id, 'a');
        assert.deepEqual(order(doc.site.pages[0].sections), ['b', 'f']);
        assert.equal(doc.site.pages[0].sections[1].sectionType, 'custom');
      }],
    ['the shared footer made a section comes onto the page shown',
      siteOf([page('home', 'Home', [withText('a')]), page('pg-b', 'B', [withText('b')])], { footer: footer('f') }), 'f', 'custom', (doc) => {
        assert.equal('footer' in doc.site, false);
        assert.deepEqual(order(doc.site.pages[1].sections), ['b', 'f']);
      }],
  ];
  for (const [name, doc, id, kind, check] of cases) {
    start(doc, doc.site.pages.at(-1).id === 'pg-b' && id === 'f' ? 'pg-b' : 'home');
    const before = deepCopy(doc);
    assert.equal(setSectionKind(id, kind), true, name);
    check(doc);
    assertOneStep(before);
  }
});

test('the kind note says what Hero and Footer would do', () => {
  const empty = siteOf([page('home', 'Home', [section('hero', [withText('x').rows[0]], { sectionType: 'hero' }), section('a', []), footer('f')])]);
  const shared = siteOf([page('home', 'Home', [withText('a')]), page('pg-b', 'B')], { footer: footer('f') });
  const cases = [
    [empty, 'hero', 'New text in a hero starts centered. Footer moves it to the bottom of the page, and the footer you have now becomes an ordinary section.'],
    [empty, 'a', 'Hero turns this empty section into an opening band, with a headline and a short line to type over. Footer moves it to the bottom of the page, and the footer you have now becomes an ordinary section.'],
    [empty, 'f', 'Choose Section or Hero to make it an ordinary part of the page again.'],
    [shared, 'a', 'Footer moves it to the bottom of every page, and the footer you have now becomes an ordinary section.'],
    [shared, 'f', 'Choose Section or Hero to bring it back onto this page. Your other pages will then have no footer.'],
    [siteOf([page('home', 'Home', [withText('a')])]), 'a', 'Footer moves it to the bottom of the page.'],
  ];
  for (const [doc, id, note] of cases) assert.equal(sectionKindNote(doc, 'home', id), note, id);
});

test('the name note says who sees the name', () => {
  const cases = [
    [true, true, 'The menu shows this name. Changing it here changes it in the menu bar too.'],
    [true, false, 'Only you see this name, in the builder. If you put the section in the menu, the menu shows it.'],
    [false, true, 'Only you see this name, in the builder. If you put the section in the menu, the menu shows it.'],
  ];
  for (const [ticked, nav, note] of cases) {
    assert.equal(sectionNameNote(siteOf([page('home', 'Home')], { nav }), { inNav: ticked, navLabel: 'A' }), note);
  }
});

test('typing a section name is one step and may leave the name empty', () => {
  start(siteOf([page('home', 'Home', [section('a', [], { sectionType: 'about' })])]));
  for (const name of ['Abou', 'Our', '']) assert.equal(setSectionName('a', name), true);
  closeStep();
  assert.equal(state.doc.site.pages[0].sections[0].navLabel, '');
  assert.equal(undoDepth(), 1);
});
