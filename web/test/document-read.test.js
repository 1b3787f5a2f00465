import test from 'node:test';
import assert from 'node:assert/strict';
import { readDocument, NOT_A_PROJECT, NEWER_VERSION } from '../document/read.js';
import { plainDocument, richDocument, row, section, text } from './support/documents.js';

const read = (doc) => readDocument(JSON.stringify(doc));
const firstText = (doc) => doc.site.pages[0].sections[0].rows[0].elements[0].props;

test('files that are not project files, and newer ones, are refused with their messages', () => {
  const cases = [
    ['not json', NOT_A_PROJECT],
    ['', NOT_A_PROJECT],
    ['null', NOT_A_PROJECT],
    ['[]', NOT_A_PROJECT],
    ['{"site":{}}', NOT_A_PROJECT],
    ['{"formatVersion":"2","site":{}}', NOT_A_PROJECT],
    ['{"formatVersion":2}', NOT_A_PROJECT],
    ['{"formatVersion":2,"site":"x"}', NOT_A_PROJECT],
    ['{"formatVersion":7,"site":{}}', NEWER_VERSION],
    [JSON.stringify({ formatVersion: 2, site: { settings: { deep: JSON.parse('['.repeat(500) + ']'.repeat(500)) } } }), NOT_A_PROJECT],
  ];
  for (const [input, error] of cases) assert.deepEqual(readDocument(input), { error }, input.slice(0, 40));
  assert.deepEqual(NOT_A_PROJECT, { title: "That file doesn't open", text: "This doesn't look like a Loomwell project file." });
  assert.deepEqual(NEWER_VERSION, {
    title: 'Newer version needed',
    text: 'This project was made with a newer version of Loomwell. Please use the latest edition to open it.',
  });
});

test('a format 1 file turns its plain text into rich text', () => {
  const doc = plainDocument();
  doc.formatVersion = 1;
  firstText(doc).text = 'a < b & "c"\r\nsecond\nthird';
  const result = read(doc).doc;
  assert.equal(firstText(result).text, 'a &lt; b &amp; &quot;c&quot;<br>second<br>third');
  assert.equal(result.formatVersion, 2);
});

test('the text-scale migration moves body sizes down once and leaves headings alone', () => {
  const doc = plainDocument();
  delete doc.site.settings.textScale;
  doc.site.pages[0].sections[0].rows = [
    row('r1', text('t1', 'a', { textSize: 'normal' }), text('t2', 'b', { textSize: 'large' }), text('t3', 'c'),
      text('t4', 'd', { textSize: 'large', variant: 'heading' })),
    row('r2', text('t5', 'e', { textSize: 'small' }), text('t6', 'f', { textSize: 'xlarge' }), text('t7', 'g', { textSize: 'huge' })),
    row('r3', { id: 'card', type: 'card', props: { children: [text('t8', 'h', { textSize: 'normal' })] } }),
  ];
  const once = read(doc).doc;
  const sizes = (d) => d.site.pages[0].sections[0].rows.flatMap((r) => r.elements)
    .flatMap((el) => (el.type === 'card' ? el.props.children : [el])).map((el) => el.props.textSize);
  assert.deepEqual(sizes(once), ['small', undefined, 'small', 'large', 'xsmall', 'large', 'small', 'small']);
  assert.equal(once.site.settings.textScale, 2);
  assert.deepEqual(read(once).doc, once);
});

test('a settings object that is missing gets its defaults under the stored values', () => {
  const result = read({ formatVersion: 2, site: { settings: { accent: '#123456', nav: { enabled: true } }, pages: [{ id: 'home' }] } }).doc;
  assert.deepEqual(result.site.settings, {
    accent: '#123456', nav: { enabled: true, sticky: true }, textScale: 2,
    includeCredit: true, siteName: '', description: '', social: {},
  });
  const bare = read({ formatVersion: 3, site: { settings: 'x', pages: [{ id: 'home' }] } }).doc;
  assert.deepEqual(bare.site.settings.nav, { enabled: false, sticky: true });
});

test('a shared footer stays only on a multi-page site', () => {
  const onePage = plainDocument();
  onePage.site.footer = section('sec-f', [], { sectionType: 'footer' });
  const one = read(onePage).doc;
  assert.equal('footer' in one.site, false);
  assert.equal(one.site.pages[0].sections.at(-1).id, 'sec-f');
  const two = read(richDocument()).doc;
  assert.equal(two.site.footer.id, 'sec-f');
  const broken = plainDocument();
  broken.site.footer = ['not', 'a', 'section'];
  const fixed = read(broken).doc;
  assert.equal('footer' in fixed.site, false);
  assert.equal(fixed.site.pages[0].sections.length, 1);
});

test('a file without pages gets one empty home page', () => {
  for (const pages of [undefined, [], 'x', [null, 3]]) {
    const result = read({ formatVersion: 2, site: { pages, footer: section('sec-f', []) } }).doc;
    assert.deepEqual(result.site.pages, [{ id: 'home', name: 'Home', sections: [section('sec-f', [])] }], String(pages));
  }
});
