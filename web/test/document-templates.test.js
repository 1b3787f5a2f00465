import test from 'node:test';
import assert from 'node:assert/strict';
import { makeBlankDocument, makeStarterDocument } from '../editor/project/templates.js';
import { placeholderPicture } from '../document/pictures.js';

test('the blank document: one "My Site" page with one empty hero', () => {
  const doc = makeBlankDocument();
  const [section] = doc.site.pages[0].sections;
  assert.match(section.id, /^sec-[0-9a-z]+-[0-9a-z]{5}$/);
  assert.deepEqual(doc, {
    formatVersion: 2, edition: 2027,
    site: {
      settings: {
        includeCredit: true, accent: '#1d4ed8', siteName: '', description: '', textScale: 2,
        nav: { enabled: false, sticky: true }, social: {}, socialBottom: false,
      },
      pages: [{ id: 'home', name: 'My Site', sections: [
        { id: section.id, sectionType: 'hero', background: { type: 'color', value: '#ffffff' }, padding: 'medium', rows: [] },
      ] }],
    },
  });
  assert.notEqual(makeBlankDocument().site.pages[0].sections[0], section);
});

test('the starter document: the café page with fixed ids and two placeholder pictures', () => {
  const doc = makeStarterDocument();
  assert.deepEqual(doc.site.settings, { includeCredit: true, textScale: 2 });
  const [hero, gallery] = doc.site.pages[0].sections;
  assert.deepEqual([doc.site.pages[0].id, doc.site.pages[0].name], ['home', 'Home']);
  assert.deepEqual([hero.id, hero.sectionType, hero.background, hero.padding], ['sec-hero', 'hero', { type: 'color', value: '#fdf6ec' }, 'large']);
  assert.deepEqual(hero.rows.map((r) => r.id), ['row-1', 'row-2', 'row-3', 'row-4']);
  const [heading, tagline, spacer, button] = hero.rows.map((r) => r.elements[0]);
  assert.deepEqual(heading, { id: 'el-1', type: 'text', colSpan: 12, props: { text: 'Café Luna', variant: 'heading', align: 'center' } });
  assert.deepEqual(tagline.props, { text: 'Fresh coffee, baked daily.', variant: 'body', align: 'center' });
  assert.deepEqual(spacer, { id: 'el-3', type: 'spacer', colSpan: 12, props: { height: 'small' } });
  assert.deepEqual(button, { id: 'el-4', type: 'button', colSpan: 4,
    props: { text: 'See Our Menu', link: '#sec-gallery', style: 'primary', openInNewTab: false } });
  assert.deepEqual([gallery.id, gallery.sectionType, gallery.background, gallery.padding], ['sec-gallery', 'gallery', { type: 'color', value: '#ffffff' }, 'medium']);
  const [latte, store] = gallery.rows[0].elements;
  assert.deepEqual(latte, { id: 'el-5', type: 'image', colSpan: 6,
    props: { src: placeholderPicture('Latte Art', '#e7ddcf', '#7a5c3e'), alt: 'Latte art', fit: 'cover' } });
  assert.equal(store.props.src, placeholderPicture('Storefront', '#dce7df', '#3e6a52'));
  assert.equal(store.props.alt, 'Storefront');
});

test('a placeholder picture is an 800 by 600 SVG with the label escaped', () => {
  const src = placeholderPicture('Tom & "Jerry" <3', '#e7ddcf', '#7a5c3e');
  assert.ok(src.startsWith('data:image/svg+xml;utf8,'));
  const svg = decodeURIComponent(src.slice('data:image/svg+xml;utf8,'.length));
  assert.match(svg, /^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg" width="800" height="600"/);
  assert.match(svg, /<rect width="800" height="600" fill="#e7ddcf"\/>/);
  assert.match(svg, /<text x="50%" y="50%" font-family="Georgia,serif" font-size="34" fill="#7a5c3e" text-anchor="middle" dominant-baseline="middle">Tom &amp; &quot;Jerry&quot; &lt;3<\/text>/);
  assert.doesNotMatch(src.slice(24), /[<>"# ]/);
});
