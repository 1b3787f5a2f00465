// The title over the property panel, as it follows the selection.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { sectionLabel } from '../document/sections.js';
import { state } from '../editor/state.js';
import { panelTitle } from '../editor/ui/panel-title.js';
import { element, row, section, text } from './support/documents.js';
import { page, siteOf } from './support/editing.js';

function site({ sharedFooter = null } = {}) {
  return siteOf([page('home', 'Home', [
    section('sec-hero', [row('row-1', text('el-words', '<p><a href="#x">Go</a></p>'), element('el-card', 'card', {
      children: [text('el-child', 'In the card')],
    }, 6))], { sectionType: 'hero' }),
    section('sec-plain', [row('row-2', element('el-pic', 'image', { src: '' }), element('el-odd', 'gadget'))]),
    section('sec-named', [], { navLabel: '  Opening hours  ' }),
    section('sec-foot', [], { sectionType: 'footer' }),
    section('sec-foot-named', [], { sectionType: 'footer', navLabel: 'Find us' }),
  ])], { footer: sharedFooter });
}

const cases = [
  { selection: null, title: 'Your website' },
  { selection: { kind: 'menu', id: null }, title: 'Menu bar' },
  { selection: { kind: 'social', id: null }, title: 'Social icons at the bottom' },
  { selection: { kind: 'row', id: 'row-2' }, title: 'Row' },
  { selection: { kind: 'section', id: 'sec-hero' }, title: 'Home (Hero)' },
  { selection: { kind: 'section', id: 'sec-plain' }, title: 'Section' },
  { selection: { kind: 'section', id: 'sec-named' }, title: 'Opening hours' },
  { selection: { kind: 'section', id: 'sec-foot' }, title: 'Footer' },
  { selection: { kind: 'section', id: 'sec-foot-named' }, title: 'Find us (Footer)' },
  { selection: { kind: 'section', id: 'sec-shared' }, footer: section('sec-shared', [], { sectionType: 'footer' }), title: 'Footer, every page' },
  {
    selection: { kind: 'section', id: 'sec-shared' }, footer: section('sec-shared', [], { sectionType: 'footer', navLabel: 'Visit' }),
    title: 'Visit (Footer, every page)',
  },
  { selection: { kind: 'element', id: 'el-words' }, title: 'Text' },
  { selection: { kind: 'element', id: 'el-card' }, title: 'Card' },
  { selection: { kind: 'element', id: 'el-child' }, title: 'Text in a card' },
  { selection: { kind: 'element', id: 'el-pic' }, title: 'Image' },
  { selection: { kind: 'element', id: 'el-odd' }, title: 'Element' },
  { selection: { kind: 'element', id: 'el-gone' }, title: '' },
  { selection: { kind: 'element', id: 'el-words' }, link: { id: 'el-words', index: 0 }, title: 'Link' },
  { selection: { kind: 'element', id: 'el-words' }, link: { id: 'el-words', index: -1 }, title: 'Link' },
  { selection: { kind: 'element', id: 'el-pic' }, link: { id: 'el-pic', index: 0 }, title: 'Image', why: 'a link counts only in a text' },
  { selection: { kind: 'element', id: 'el-child' }, link: { id: 'el-words', index: 0 }, title: 'Text in a card', why: 'a link of another element' },
];

test('the panel title names what is selected', () => {
  for (const { selection, link = null, footer = null, title, why } of cases) {
    Object.assign(state, { doc: site({ sharedFooter: footer }), pageId: 'home', selection, selectedLink: link });
    assert.equal(panelTitle(), title, why ?? JSON.stringify(selection));
  }
});

test('a section label in lists carries its kind, or its place when it has no name', () => {
  assert.equal(sectionLabel({ sectionType: 'custom' }, 3), 'Section 3');
  assert.equal(sectionLabel({ sectionType: 'footer' }, 4, true), 'Footer (every page)');
  assert.equal(sectionLabel({ sectionType: 'hero', navLabel: 'Hi' }, 1), 'Hi (Hero)');
  assert.equal(sectionLabel({ sectionType: 'about', navLabel: '   ' }, 2), 'About');
});
