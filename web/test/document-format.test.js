import test from 'node:test';
import assert from 'node:assert/strict';
import './support/dom.js';
import { projectFileText, requiredFormatVersion } from '../document/format.js';
import { readDocument } from '../document/read.js';
import { makeBlankDocument, makeStarterDocument } from '../editor/project/templates.js';
import { element, plainDocument, richDocument, row, section, text } from './support/documents.js';

const firstSection = (doc) => doc.site.pages[0].sections[0];
const addRow = (doc, ...elements) => firstSection(doc).rows.push(row('row-x', ...elements));

test('the format version climbs 2 → 3 → 4 → 5 → 6 as features are added', () => {
  const doc = plainDocument();
  assert.equal(requiredFormatVersion(doc), 2);
  addRow(doc, element('el-card', 'card', { children: [text('el-in', 'x')] }));
  assert.equal(requiredFormatVersion(doc), 3);
  firstSection(doc).rows[0].elements[0].props.color = '#aa0000';
  assert.equal(requiredFormatVersion(doc), 4);
  doc.site.settings.fonts = 'warm';
  assert.equal(requiredFormatVersion(doc), 5);
  doc.site.pages.push({ id: 'pg-2', name: 'Two', sections: [] });
  assert.equal(requiredFormatVersion(doc), 6);
});

test('each feature asks for its version', () => {
  const cases = [
    ['a shared footer', (d) => { d.site.footer = section('sec-f', []); }, 6],
    ['social colour', (d) => { d.site.settings.socialColor = '#123456'; }, 6],
    ['button colour', (d) => { d.site.settings.buttonColor = 'rgb(1,2,3)'; }, 6],
    ['an unusable button colour', (d) => { d.site.settings.buttonColor = 'teal'; }, 2],
    ['menu name font', (d) => { d.site.settings.nav = { enabled: true, nameFont: 'oswald' }; }, 6],
    ['menu name font while the menu is off', (d) => { d.site.settings.nav = { enabled: false, nameFont: 'oswald' }; }, 2],
    ['menu link font equal to the body font', (d) => { d.site.settings.nav = { enabled: true, linkFont: 'georgia' }; }, 2],
    ['button size', (d) => { d.site.settings.buttonSize = 'xlarge'; }, 6],
    ['button outline', (d) => { d.site.settings.buttonOutline = 'thin'; }, 6],
    ['button font', (d) => { d.site.settings.buttonFont = 'inter'; }, 6],
    ['link colour', (d) => { d.site.settings.linkColor = '#123456'; }, 6],
    ['dark link colour', (d) => { d.site.settings.linkColorDark = '#ffffff'; }, 6],
    ['link underline', (d) => { d.site.settings.linkUnderline = 'never'; }, 6],
    ['share mode', (d) => { d.site.settings.shareMode = 'none'; }, 6],
    ['a valid site address', (d) => { d.site.settings.siteUrl = 'example.com'; }, 6],
    ['an unusable site address', (d) => { d.site.settings.siteUrl = 'localhost'; }, 2],
    ['language', (d) => { d.site.settings.lang = 'hu'; }, 6],
    ['an odd span', (d) => addRow(d, element('x', 'spacer', {}, 5)), 6],
    ['an unreadable span', (d) => addRow(d, element('x', 'spacer', {}, 13)), 2],
    ['block place', (d) => addRow(d, element('x', 'text', { blockPlace: 'right' })), 6],
    ['a page link on a button', (d) => addRow(d, element('x', 'button', { link: 'page:pg-2' })), 6],
    ['two buttons', (d) => addRow(d, element('x', 'button', { more: [{}] })), 6],
    ['a link-style button', (d) => addRow(d, element('x', 'button', { style: 'link' })), 6],
    ['phone full width', (d) => addRow(d, element('x', 'button', { phoneFull: true })), 6],
    ['a button look', (d) => addRow(d, element('x', 'button', { look: { size: 'small' } })), 6],
    ['a look of only "oval"', (d) => addRow(d, element('x', 'button', { look: { shape: 'oval' } })), 2],
    ['a page link in text', (d) => addRow(d, text('x', '<a href="page:pg-2">p</a>')), 6],
    ['a link with its own look', (d) => addRow(d, text('x', '<a href="#a" data-line="never">p</a>')), 6],
    ['narrow text', (d) => addRow(d, text('x', 'a', { textWidth: 'narrow' })), 6],
    ['large body text', (d) => addRow(d, text('x', 'a', { textSize: 'large' })), 6],
    ['small body text', (d) => addRow(d, text('x', 'a', { textSize: 'small' })), 2],
    ['small heading', (d) => addRow(d, text('x', 'a', { textSize: 'small', variant: 'heading' })), 6],
    ['justified text', (d) => addRow(d, text('x', 'a', { align: 'justify' })), 6],
    ['justified heading reads as left', (d) => addRow(d, text('x', 'a', { align: 'justify', variant: 'heading' })), 2],
    ['an image shape', (d) => addRow(d, element('x', 'image', { shape: 'wide' })), 6],
    ['a circle counts as automatic', (d) => addRow(d, element('x', 'image', { shape: 'wide', corners: 'circle' })), 5],
    ['an image link', (d) => addRow(d, element('x', 'image', { link: 'https://x.y' })), 6],
    ['a social element', (d) => addRow(d, element('x', 'social')), 6],
    ['a card without padding', (d) => addRow(d, element('x', 'card', { padding: 'xsmall' })), 6],
    ['a text font', (d) => addRow(d, text('x', 'a', { font: 'inter' })), 5],
    ['a headings font on body text', (d) => addRow(d, text('x', 'a', { font: 'oswald' })), 2],
    ['square buttons', (d) => { d.site.settings.buttonShape = 'square'; }, 5],
    ['square image corners', (d) => addRow(d, element('x', 'image', { corners: 'square' })), 5],
    ['coloured words', (d) => addRow(d, text('x', '<font color="#f00">red</font>')), 4],
    ['a list', (d) => addRow(d, text('x', '<ol><li>a</li></ol>')), 4],
    ['a photo with a colour overlay', (d) => { firstSection(d).background = { type: 'image', image: 'data:image/png;base64,AA', overlay: { color: '#102030' } }; }, 4],
    ['a photo with a dark overlay', (d) => { firstSection(d).background = { type: 'image', image: 'data:image/png;base64,AA', overlay: { color: 'dark' } }; }, 2],
    ['a card photo with a colour overlay', (d) => addRow(d, element('x', 'card', { background: { type: 'image', image: 'data:image/png;base64,AA', overlay: { color: '#fff' } } })), 4],
  ];
  for (const [name, change, version] of cases) {
    const doc = plainDocument();
    change(doc);
    assert.equal(requiredFormatVersion(doc), version, name);
  }
});

test('the project file text is two-space JSON with the required version, other keys in their order', () => {
  const doc = { site: plainDocument().site, formatVersion: 1, edition: 2027 };
  doc.site.pages.push({ id: 'pg-2', sections: [] });
  const text = projectFileText(doc);
  assert.equal(text, JSON.stringify({ site: doc.site, formatVersion: 6, edition: 2027 }, null, 2));
  assert.equal(doc.formatVersion, 1);
});

test('a format 1 file saves as format 2 or higher', () => {
  const doc = plainDocument();
  doc.formatVersion = 1;
  doc.site.pages[0].sections[0].rows[0].elements[0].props.text = 'a < b\nc';
  const saved = JSON.parse(projectFileText(readDocument(JSON.stringify(doc)).doc));
  assert.ok(saved.formatVersion >= 2);
});

test('documents survive saving and reading unchanged apart from the format version', () => {
  for (const doc of [plainDocument(), richDocument(), makeBlankDocument()]) {
    const back = readDocument(projectFileText(doc)).doc;
    assert.deepEqual({ ...back, formatVersion: 0 }, { ...doc, formatVersion: 0 });
  }
  const starter = makeStarterDocument();
  const back = readDocument(projectFileText(starter)).doc;
  assert.deepEqual(back.site.pages, starter.site.pages);
});
