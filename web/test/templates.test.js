import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readDocument } from '../editor/document/read.js';
import { TEMPLATES } from '../editor/project/template-table.js';
import { makeTemplateDocument } from '../editor/project/templates.js';

const sectionsOf = (doc) => doc.site.pages[0].sections;

function collectIds(doc) {
  const ids = [];
  const visit = (value) => {
    if (Array.isArray(value)) value.forEach(visit);
    else if (value && typeof value === 'object') {
      if (typeof value.id === 'string') ids.push(value.id);
      Object.values(value).forEach(visit);
    }
  };
  visit(doc);
  return ids;
}

test('the café template makes a one-page site named after the café, menu on, light hero and footer', () => {
  const doc = makeTemplateDocument('cafe');
  assert.equal(doc.site.pages.length, 1);
  assert.equal(doc.site.settings.siteName, "Your Café's Name");
  assert.equal(doc.site.pages[0].name, "Your Café's Name");
  const sections = sectionsOf(doc);
  assert.deepEqual(sections.map((s) => s.sectionType), ['hero', 'about', 'services', 'gallery', 'testimonials', 'contact', 'footer']);
  const heroButton = sections[0].rows[3].elements[0];
  assert.equal(heroButton.props.link, '#' + sections[2].id);
  assert.equal(doc.site.settings.nav.enabled, true);
  assert.deepEqual(sections.filter((s) => s.inNav).map((s) => s.navLabel), ['About', 'Menu', 'Gallery', 'Contact']);
  for (const section of [sections[0], sections[6]]) {
    assert.deepEqual([section.background.value, section.textTone], ['#3b2418', 'light']);
  }
  assert.equal(sections[1].textTone, undefined);
  assert.equal(sections[2].rows.length, 3, 'the café has a services note');
  assert.equal(sections[2].rows[1].elements[0].props.children[1].props.text, 'Butter croissant · 3.20<br>Cinnamon roll · 3.80<br>Almond tart · 4.50');
  assert.deepEqual(doc.site.settings.fonts, { heading: 'fraunces', body: 'figtree' });
});

test('the button shape is stored only where it differs from rounded', () => {
  const shapes = Object.fromEntries(TEMPLATES.map(({ key }) => [key, makeTemplateDocument(key).site.settings.buttonShape]));
  assert.deepEqual(shapes, { cafe: undefined, shop: 'pill', salon: 'pill', trade: 'square', simple: undefined });
});

test('the contact card gives directions to the sample address, and words are escaped', () => {
  const doc = makeTemplateDocument('shop');
  const contact = sectionsOf(doc)[5];
  const directions = contact.rows[1].elements[0].props.children[2];
  assert.equal(directions.props.linkKind, 'directions');
  assert.equal(directions.props.link, 'https://www.google.com/maps/dir/?api=1&destination=123%20Your%20Street%2C%20Your%20Town');
  assert.equal(directions.props.openInNewTab, true);
  assert.equal(sectionsOf(doc)[0].rows[0].elements[0].props.text, 'Your Shop&#39;s Name');
  assert.equal(sectionsOf(doc)[2].rows.length, 2, 'no services note');
});

test('every template passes the document reader and has unique ids', () => {
  for (const { key } of TEMPLATES) {
    const doc = makeTemplateDocument(key);
    const ids = collectIds(doc);
    assert.equal(new Set(ids).size, ids.length, key);
    const read = readDocument(JSON.stringify(doc));
    assert.equal(read.error, undefined, key);
    assert.deepEqual(collectIds(read.doc).sort(), [...ids].sort(), `${key} keeps its ids`);
  }
  assert.equal(makeTemplateDocument('nope'), null);
});
