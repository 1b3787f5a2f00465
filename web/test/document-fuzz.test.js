import test from 'node:test';
import assert from 'node:assert/strict';
import './support/dom.js';
import { readDocument } from '../editor/document/read.js';
import { projectFileText, requiredFormatVersion } from '../editor/document/format.js';
import {
  allSections, buttonItems, currentPage, findElement, findRow, findSection, findSectionOnPage, imageElements,
  pageList, sectionsShownOn, textElements, visitElements,
} from '../editor/document/tree.js';
import { copyElement, copySection, deepCopy } from '../editor/document/copy.js';
import { readBackground, backgroundTone } from '../editor/document/background.js';
import { displayText } from '../editor/document/richtext-lines.js';
import { hasLink, linkKindOf } from '../editor/document/links.js';
import { makeBlankDocument, makeStarterDocument } from '../editor/project/templates.js';
import { plainDocument, richDocument } from './support/documents.js';

// A small seeded generator, so a failure can be replayed.
function random(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const junk = [null, true, 0, -1, 7, 2.5, 1e308, '', ' ', 'x', '<script>alert(1)</script>', 'page:', '#', [], {}, [null],
  { type: 'card' }, { id: 'el-a' }, 'x'.repeat(20000), ['x', 1, {}], { __proto__: null, toString: 1 }];

function paths(value, path = [], found = []) {
  found.push(path);
  if (typeof value === 'object' && value !== null) for (const key of Object.keys(value)) paths(value[key], [...path, key], found);
  return found;
}

function mutate(doc, next) {
  const all = paths(doc).filter((p) => p.length > 0);
  const count = 1 + Math.floor(next() * 4);
  for (let i = 0; i < count; i++) {
    const path = all[Math.floor(next() * all.length)];
    let parent = doc;
    for (const key of path.slice(0, -1)) parent = parent?.[key];
    if (typeof parent !== 'object' || parent === null) continue;
    const key = path.at(-1);
    const roll = next();
    if (roll < 0.3 && !Array.isArray(parent)) delete parent[key];
    else if (roll < 0.5 && Array.isArray(parent[key])) parent[key].push(deepCopy(junk[Math.floor(next() * junk.length)]));
    else parent[key] = deepCopy(junk[Math.floor(next() * junk.length)]);
  }
  return doc;
}

function exercise(doc) {
  const pages = pageList(doc);
  const page = currentPage(doc, pages[1]?.id);
  sectionsShownOn(doc, page);
  for (const section of allSections(doc)) {
    findSectionOnPage(doc, page?.id, section.id);
    findSection(doc, 'nowhere', section.id);
    readBackground(section.background);
    backgroundTone(section.background);
    copySection(section);
    for (const row of Array.isArray(section.rows) ? section.rows : []) findRow(doc, page?.id, row?.id);
  }
  visitElements(doc, (element) => {
    findElement(doc, page?.id, element.id);
    copyElement(element);
    if (element.type === 'card') backgroundTone(element.props?.background, 'none');
  });
  textElements(doc).forEach(displayText);
  imageElements(doc);
  buttonItems(doc).forEach((item) => [hasLink(item), linkKindOf(item)]);
  assert.equal(typeof requiredFormatVersion(doc), 'number');
  return projectFileText(doc);
}

test('thousands of mutated documents pass through reading and the shared operations without an exception', () => {
  const next = random(20270);
  const bases = [plainDocument, richDocument, makeBlankDocument, makeStarterDocument];
  let read = 0;
  for (let i = 0; i < 2000; i++) {
    const doc = mutate(bases[i % bases.length](), next);
    const text = JSON.stringify(doc);
    // The raw document, as a crafted file or a broken editor state would hand it over.
    assert.doesNotThrow(() => exercise(deepCopy(doc)), `raw #${i}`);
    const cut = next() < 0.1 ? text.slice(0, Math.floor(next() * text.length)) : text;
    let result;
    assert.doesNotThrow(() => { result = readDocument(cut); }, `read #${i}`);
    assert.ok(result.doc || (result.error.title && result.error.text), `result #${i}`);
    if (!result.doc) continue;
    read++;
    const saved = exercise(result.doc);
    const again = readDocument(saved).doc;
    assert.deepEqual({ ...again, formatVersion: 0 }, { ...result.doc, formatVersion: 0 }, `round trip #${i}`);
  }
  assert.ok(read > 1000, `only ${read} documents were readable`);
});
