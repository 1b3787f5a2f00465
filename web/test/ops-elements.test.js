import test from 'node:test';
import assert from 'node:assert/strict';
import { deepCopy } from '../document/copy.js';
import {
  addElement, deleteElement, deleteRow, duplicateElement, equalWidths, newElement, rowAlignNote, setRowAlign,
} from '../editor/project/elements.js';
import { state } from '../editor/state.js';
import { element, row, section, text } from './support/documents.js';
import { assertOneStep, footer, page, siteOf, start } from './support/editing.js';

const spans = (list) => list.map((each) => each.colSpan);
const homeSections = () => state.doc.site.pages[0].sections;

test('new elements start full width with their defaults', () => {
  const cases = [
    ['text', false, { text: 'Write something here.', variant: 'body', align: 'left' }],
    ['text', true, { text: 'Write something here.', variant: 'body', align: 'center' }],
    ['image', false, { src: '', alt: '', fit: 'cover' }],
    ['button', false, { text: 'Click Here', link: '', style: 'primary', openInNewTab: false }],
    ['spacer', false, { height: 'medium' }],
    ['card', false, { children: [], padding: 'medium' }],
    ['social', false, { align: 'center', size: 'medium' }],
  ];
  for (const [type, inHero, props] of cases) {
    const made = newElement(type, inHero);
    assert.match(made.id, /^el-[0-9a-z]+-[0-9a-z]{5}$/);
    assert.deepEqual({ ...made, id: 'x' }, { id: 'x', type, colSpan: 12, props }, `${type} in hero: ${inHero}`);
  }
  assert.throws(() => newElement('video'), /no element called video/);
});

// A hero, a section with a row of two and a card, and a footer.
function busyPage() {
  return siteOf([page('home', 'Home', [
    section('hero', [row('row-h', text('el-h', 'Hi'))], { sectionType: 'hero' }),
    section('body', [
      row('row-1', text('el-1', 'One', {}), element('el-card', 'card', { children: [text('el-in', 'In'), text('el-in2', 'In 2')] }, 6)),
      row('row-2', text('el-2', 'Two')),
    ]),
    footer('f'),
  ])]);
}

test('a clicked element goes where the selection says, and is selected', () => {
  const rowIds = (id) => homeSections().find((each) => each.id === id).rows.map((each) => each.id);
  const cases = [
    ['nothing selected: a new row at the end of the last section above the footer', null, 'text',
      () => { assert.equal(rowIds('body').length, 3); assert.equal(homeSections()[1].rows[2].elements[0].props.align, 'left'); }],
    ['after the selected element\'s row', { kind: 'element', id: 'el-1' }, 'image',
      () => {
        const ids = rowIds('body');
        assert.deepEqual([ids.length, ids[0], ids[2]], [3, 'row-1', 'row-2']);
        assert.equal(homeSections()[1].rows[1].elements[0].type, 'image');
      }],
    ['after the selected row', { kind: 'row', id: 'row-h' }, 'text',
      () => { assert.equal(rowIds('hero').length, 2); assert.equal(homeSections()[0].rows[1].elements[0].props.align, 'center'); }],
    ['at the end of the selected section', { kind: 'section', id: 'hero' }, 'spacer', () => assert.equal(rowIds('hero').length, 2)],
    ['into the card, after the selected child', { kind: 'element', id: 'el-in' }, 'button', () => {
      const children = homeSections()[1].rows[0].elements[1].props.children;
      assert.deepEqual(children.map((each) => each.type), ['text', 'button', 'text']);
      assert.equal(rowIds('body').length, 2);
    }],
    ['a card beside a card child goes into a new row', { kind: 'element', id: 'el-in' }, 'card', () => {
      assert.equal(rowIds('body').length, 3);
      assert.equal(homeSections()[1].rows[0].elements[1].props.children.length, 2);
      assert.equal(homeSections()[1].rows[1].elements[0].type, 'card');
    }],
  ];
  for (const [name, selection, type, check] of cases) {
    start(busyPage());
    state.selection = selection;
    const before = deepCopy(state.doc);
    const { id } = addElement(type);
    assert.deepEqual(state.selection, { kind: 'element', id }, name);
    check();
    assertOneStep(before);
  }
});

test('a page holding only a footer gets a new section above it for a clicked element', () => {
  start(siteOf([page('home', 'Home', [footer('f')])]));
  addElement('text');
  assert.equal(homeSections().length, 2);
  assert.equal(homeSections()[1].id, 'f');
  assert.equal(homeSections()[0].rows[0].elements[0].type, 'text');
});

test('equal widths share twelve columns among one to four elements', () => {
  for (const [count, width] of [[1, 12], [2, 6], [3, 4], [4, 3]]) {
    const shared = row('r', ...Array.from({ length: count }, (_, n) => text(`e${n}`, 'x', {})));
    equalWidths(shared);
    assert.deepEqual(spans(shared.elements), Array(count).fill(width));
  }
});

test('a copy goes beside its source, or into a new row below a full one', () => {
  const rowOf = (count, extra = {}) => siteOf([page('home', 'Home', [section('s', [{
    ...row('r', ...Array.from({ length: count }, (_, n) => element(`e${n}`, 'text', {}, 3))), ...extra,
  }])])]);
  start(rowOf(2));
  const { id } = duplicateElement('e0');
  assert.deepEqual(homeSections()[0].rows[0].elements.map((each) => each.id), ['e0', id, 'e1']);
  assert.deepEqual(spans(homeSections()[0].rows[0].elements), [4, 4, 4]);
  assert.deepEqual(state.selection, { kind: 'element', id });

  start(rowOf(4, { align: 'bottom' }));
  const before = deepCopy(state.doc);
  const { id: below } = duplicateElement('e2');
  const [full, added] = homeSections()[0].rows;
  assert.deepEqual(spans(full.elements), [3, 3, 3, 3]);
  assert.deepEqual([added.elements.map((each) => each.id), added.align, added.elements[0].colSpan], [[below], 'bottom', 12]);
  assertOneStep(before);

  start(busyPage());
  const { id: child } = duplicateElement('el-in');
  assert.deepEqual(homeSections()[1].rows[0].elements[1].props.children.map((each) => each.id), ['el-in', child, 'el-in2']);
  assert.deepEqual(spans(homeSections()[1].rows[0].elements), [12, 6], 'a copy in a card leaves the row alone');
});

test('deleting an element widens what is left to fill the line', () => {
  const place = (colSpan, blockPlace) => ({ colSpan, ...(blockPlace ? { props: { blockPlace } } : { props: {} }) });
  const cases = [
    ['the middle of 4, 4, 4', [place(4), place(4), place(4)], 1, [4, 8]],
    ['one of four threes', [place(3), place(3), place(3), place(3)], 0, [3, 3, 6]],
    ['a line that is still full', [place(6), place(6), place(6)], 2, [6, 6]],
    ['a right-placed element stops the widening', [place(4), place(4, 'right'), place(4)], 0, [4, 4]],
  ];
  for (const [name, elements, index, widths] of cases) {
    const made = elements.map((each, n) => ({ id: `e${n}`, type: 'text', ...each }));
    start(siteOf([page('home', 'Home', [section('s', [row('r', ...made)])])]));
    state.selection = { kind: 'element', id: `e${index}` };
    assert.equal(deleteElement(`e${index}`), true, name);
    assert.deepEqual(spans(homeSections()[0].rows[0].elements), widths, name);
    assert.equal(state.selection, null, name);
  }
  start(busyPage());
  deleteElement('el-2');
  assert.deepEqual(homeSections()[1].rows.map((each) => each.id), ['row-1'], 'a row left empty goes');
  deleteElement('el-in');
  assert.deepEqual(homeSections()[1].rows[0].elements[1].props.children.map((each) => each.id), ['el-in2']);
});

test('rows are deleted whole and lined up, with the note of the row panel', () => {
  start(busyPage());
  assert.equal(setRowAlign('row-1', 'equal'), true);
  assert.equal(homeSections()[1].rows[0].align, 'equal');
  assert.equal(setRowAlign('row-1', 'middle'), true);
  assert.equal('align' in homeSections()[1].rows[0], false);
  assert.throws(() => setRowAlign('row-1', 'sideways'), /cannot line up/);
  assert.equal(rowAlignNote(homeSections()[1].rows[0]),
    'Equal height makes everything in this row as tall as the tallest, which is what a row of cards wants.');
  assert.equal(rowAlignNote(homeSections()[1].rows[1]),
    'This row holds one thing, so lining up has nothing to work against yet. Put something beside it first.');
  state.selection = { kind: 'row', id: 'row-1' };
  assert.equal(deleteRow('row-1'), true);
  assert.deepEqual(homeSections()[1].rows.map((each) => each.id), ['row-2']);
  assert.equal(state.selection, null);
});
