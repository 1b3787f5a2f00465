import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { readDocument } from '../document/read.js';
import { TEMPLATES } from '../document/templates/table.js';
import { makeTemplateDocument } from '../editor/project/templates.js';
import { placeholderPicture } from '../document/pictures.js';
import { photoDataModule } from '../tools/photo-data.mjs';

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

// The width and height in a JPEG's start-of-frame segment.
function jpegSize(bytes) {
  for (let at = 2; at < bytes.length;) {
    const marker = bytes[at + 1];
    const length = bytes.readUInt16BE(at + 2);
    if (marker >= 0xc0 && marker <= 0xc2) return [bytes.readUInt16BE(at + 7), bytes.readUInt16BE(at + 5)];
    at += 2 + length;
  }
  return null;
}

test('each template carries four JPEG pictures of the stated sizes, 30 to 70 KB, each with its description', () => {
  for (const record of TEMPLATES) {
    const sections = sectionsOf(makeTemplateDocument(record.key));
    const about = sections[1].rows[1].elements[0];
    const gallery = sections[3].rows[1].elements;
    const pictures = [[about, [1000, 560], record.aboutAlt], ...gallery.map((image, n) => [image, [800, 560], record.galleryAlts[n]])];
    for (const [image, size, alt] of pictures) {
      const [head, data] = image.props.src.split(',');
      assert.equal(head, 'data:image/jpeg;base64', record.key);
      const bytes = Buffer.from(data, 'base64');
      assert.deepEqual(jpegSize(bytes), size, `${record.key}: ${alt}`);
      assert.ok(bytes.length >= 30 * 1024 && bytes.length <= 70 * 1024, `${record.key}: ${alt} is ${bytes.length} bytes`);
      assert.equal(image.props.alt, alt);
      assert.ok(alt.length > 10);
    }
  }
  assert.equal(sectionsOf(makeTemplateDocument('shop'))[1].rows[1].elements[0].props.alt, 'Shopfront with a yellow bicycle and a "Shop Local" sign');
});

test('a template without sample pictures shows placeholders of its labels, with an empty alt', () => {
  const record = { ...TEMPLATES[0], key: 'without-pictures' };
  const about = sectionsOf(makeTemplateDocument(record))[1].rows[1].elements[0];
  assert.deepEqual([about.props.src, about.props.alt], [placeholderPicture('Your photo', '#eadbc6', '#3b2418'), '']);
});

test('the generated picture module holds exactly the JPEG files of the photos folder', () => {
  assert.equal(readFileSync(new URL('../document/templates/photos.generated.js', import.meta.url), 'utf8'), photoDataModule());
});
