// The preview document: the page as exported with its style sheet inside, pictures as data URIs,
// the link handler and a scroll script whose id cannot carry anything but id characters.
import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { previewDocument, safeScrollTarget } from '../export/preview.js';
import { image, page, picture, section, site, text } from './export-sites.js';

const photo = picture('sea');
const doc = site({ siteName: 'Luna', lang: 'fr' }, [
  page('Home', [section([[text('Welcome'), image(photo, 'The sea')]])], { id: 'home' }),
  page('Prices', [section([[text('Cheap')]])]),
]);

test('the preview holds the style sheet inside and keeps pictures as data URIs', () => {
  const html = previewDocument(doc);
  assert.match(html, /^<!DOCTYPE html>\n<html lang="fr">\n<head>\n<meta charset="UTF-8">\n/);
  assert.match(html, /<style>[^]*\.cw-site[^]*<\/style>\n<\/head>/);
  assert.ok(html.includes(`src="${photo}"`), 'the picture stays inline');
  assert.doesNotMatch(html, /photos\/|rel="stylesheet"|name="description"|rel="icon"|Made with Loomwell/);
  assert.match(html, /<div class="cw-site" style="[^"]*">/);
  assert.equal(html.match(/<script>/g).length, 1, 'only the link handler without a scroll target');
  assert.match(previewDocument(doc, doc.site.pages[1]), /Cheap/);
});

test('the scroll target is cut down to id characters, and an empty one writes no script', () => {
  const cases = [
    { id: 'sec-12', script: "getElementById('sec-12')" },
    { id: "x');alert(1);//", script: "getElementById('xalert1')" },
    { id: '</script><b>', script: "getElementById('scriptb')" },
    { id: '"\'();', script: null },
  ];
  for (const { id, script } of cases) {
    const scripts = previewDocument(doc, doc.site.pages[0], id).match(/<script>/g).length;
    if (script) assert.ok(previewDocument(doc, doc.site.pages[0], id).includes(script), id);
    assert.equal(scripts, script ? 2 : 1, id);
  }
  assert.equal(safeScrollTarget(undefined), '');
});

test('a crafted style value cannot close the style element', () => {
  const crafted = site({ siteName: 'x' }, [page('Home', [], { id: 'home' })]);
  crafted.site.settings.fonts = { heading: '</style><script>alert(1)</script>' };
  const html = previewDocument(crafted);
  assert.equal(html.match(/<\/style>/gi).length, 1);
  assert.equal(html.match(/<script>/g).length, 1);
});
