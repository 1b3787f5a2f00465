import test from 'node:test';
import assert from 'node:assert/strict';
import './support/dom.js';
import { readDocument } from '../document/read.js';
import { projectFileText, requiredFormatVersion } from '../document/format.js';
import {
  allSections, buttonItems, currentPage, findElement, findRow, findSection, findSectionOnPage, imageElements,
  pageList, sectionsShownOn, textElements, visitElements,
} from '../document/tree.js';
import { copyElement, copySection, deepCopy } from '../document/copy.js';
import { mutate, random } from './support/fuzz.js';
import { readBackground, backgroundTone } from '../document/background.js';
import { displayText } from '../document/richtext-lines.js';
import { hasLink, linkKindOf } from '../document/links.js';
import { makeBlankDocument, makeStarterDocument } from '../editor/project/templates.js';
import { plainDocument, richDocument } from './support/documents.js';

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
