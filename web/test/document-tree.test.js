import test from 'node:test';
import assert from 'node:assert/strict';
import {
  allSections, buttonItems, currentPage, findElement, findRow, findSection, findSectionOnPage, imageElements,
  pageList, sectionsShownOn, sharedFooter, textElements, visitElements,
} from '../document/tree.js';
import { copyElement, copySection, deepCopy } from '../document/copy.js';
import { makeId } from '../document/ids.js';
import { richDocument } from './support/documents.js';

const ids = (list) => list.map((item) => item.id);

test('pages, the current page and the shared footer', () => {
  const doc = richDocument();
  assert.deepEqual(ids(pageList(doc)), ['home', 'pg-2']);
  assert.equal(currentPage(doc, 'pg-2').id, 'pg-2');
  assert.equal(currentPage(doc, 'gone').id, 'home');
  assert.equal(sharedFooter(doc).id, 'sec-f');
  assert.deepEqual(ids(allSections(doc)), ['sec-a', 'sec-b', 'sec-c', 'sec-f']);
  assert.deepEqual(ids(sectionsShownOn(doc, currentPage(doc, 'pg-2'))), ['sec-c', 'sec-f']);
  doc.site.footer = [];
  assert.equal(sharedFooter(doc), null);
  assert.deepEqual(pageList({ site: { pages: 'x' } }), []);
  assert.equal(currentPage({}, 'home'), null);
});

test('finding sections, rows and elements, card children included', () => {
  const doc = richDocument();
  assert.deepEqual(findSectionOnPage(doc, 'home', 'sec-b'), { section: doc.site.pages[0].sections[1], index: 1, shared: false });
  assert.deepEqual(findSectionOnPage(doc, 'home', 'sec-f'), { section: doc.site.footer, index: -1, shared: true });
  assert.equal(findSectionOnPage(doc, 'home', 'sec-c'), null);
  const elsewhere = findSection(doc, 'home', 'sec-c');
  assert.equal(elsewhere.page.id, 'pg-2');
  assert.equal(elsewhere.index, 0);
  assert.equal(findSection(doc, 'pg-2', 'sec-f').page.id, 'pg-2');
  assert.equal(findRow(doc, 'home', 'row-d').index, 0);
  assert.equal(findRow(doc, 'home', 'row-f').section.id, 'sec-f');
  assert.equal(findRow(doc, 'home', 'row-e'), null);
  const child = findElement(doc, 'home', 'el-g');
  assert.equal(child.card.id, 'el-e');
  assert.equal(child.index, 1);
  assert.equal(child.list, child.card.props.children);
  assert.equal(child.row.id, 'row-d');
  const top = findElement(doc, 'home', 'el-h');
  assert.equal(top.card, null);
  assert.equal(top.rowIndex, 0);
  assert.equal(findElement(doc, 'home', 'el-i'), null);
});

test('visiting every element, and the flat lists', () => {
  const doc = richDocument();
  const seen = [];
  visitElements(doc, (el, row, section, card, page) => seen.push([el.id, row.id, section.id, card?.id ?? null, page?.id ?? null]));
  assert.deepEqual(seen.filter(([id]) => ['el-g', 'el-i', 'el-j'].includes(id)), [
    ['el-g', 'row-d', 'sec-b', 'el-e', 'home'],
    ['el-i', 'row-e', 'sec-c', null, 'pg-2'],
    ['el-j', 'row-f', 'sec-f', null, null],
  ]);
  assert.deepEqual(ids(textElements(doc)), ['el-a', 'el-f', 'el-i', 'el-j']);
  assert.deepEqual(ids(imageElements(doc)), ['el-b']);
  assert.deepEqual(buttonItems(doc).map((item) => item.text), ['Go', 'Call', 'One', 'Two']);
});

test('button groups show one to three items; entries that are not objects are skipped', () => {
  const doc = richDocument();
  const group = doc.site.pages[0].sections[1].rows[0].elements[1];
  group.props.more = [{ text: 'a' }, 'junk', { text: 'b' }, { text: 'c' }, { text: 'd' }, { text: 'e' }];
  assert.deepEqual(buttonItems(doc).map((item) => item.text), ['Go', 'Call', 'One', 'a', 'b']);
});

test('copies are deep, and copied parts get new ids', () => {
  const doc = richDocument();
  const copy = deepCopy(doc);
  assert.deepEqual(copy, doc);
  copy.site.pages[0].name = 'Changed';
  assert.equal(doc.site.pages[0].name, 'Home');
  assert.deepEqual(Object.keys(deepCopy(JSON.parse('{"__proto__":{"x":1}}'))), ['__proto__']);
  const section = doc.site.pages[0].sections[1];
  const sectionCopy = copySection(section);
  assert.match(sectionCopy.id, /^sec-/);
  assert.match(sectionCopy.rows[0].id, /^row-/);
  const card = sectionCopy.rows[0].elements[0];
  assert.match(card.id, /^el-/);
  assert.notEqual(card.props.children[0].id, 'el-f');
  assert.deepEqual(card.props.children[0].props, section.rows[0].elements[0].props.children[0].props);
  const elementCopy = copyElement(section.rows[0].elements[0]);
  assert.notEqual(elementCopy.id, 'el-e');
  assert.notEqual(elementCopy.props.children[1].id, 'el-g');
  assert.equal(section.rows[0].elements[0].id, 'el-e');
});

test('ids are a prefix, the time in base 36 and five random base-36 digits', () => {
  const id = makeId('sec');
  assert.match(id, /^sec-[0-9a-z]+-[0-9a-z]{5}$/);
  const time = parseInt(id.split('-')[1], 36);
  assert.ok(Math.abs(time - Date.now()) < 5000);
  assert.notEqual(makeId('el'), makeId('el'));
});
