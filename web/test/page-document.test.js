import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { HtmlValidate } from 'html-validate';
import { buildLink } from '../document/links.js';
import { fingerprint } from '../render/fingerprint.js';
import { createPhotoRegistry } from '../render/photos.js';
import { pageDocument } from '../render/page.js';
import { button, image, page, picture, section, site } from './export-sites.js';

const validator = new HtmlValidate({ extends: ['html-validate:standard'] });

async function validationErrors(html) {
  const report = await validator.validateString(html);
  return report.results.flatMap((result) => result.messages).map((m) => `${m.ruleId}: ${m.message}`);
}

const lines = (html) => html.split('\n');
const headOf = (html) => lines(html).slice(0, lines(html).indexOf('</head>') + 1);
const metaContent = (html, property) => new RegExp(`<meta property="${property}" content="([^"]*)">`).exec(html)?.[1];
const ldJson = (html) => /<script type="application\/ld\+json">(.*)<\/script>/.exec(html)?.[1];

const favicon = picture('icon');
const share = picture('share', 'jpeg');
const photo = picture('hero', 'webp');

function cafeLuna(settings = {}) {
  return site({
    siteName: 'Café Luna', description: 'Coffee & cake', lang: 'hu', siteUrl: 'cafeluna.hu/index.html',
    favicon, shareMode: 'own', shareImage: share, ...settings,
  }, [
    page('Home', [section([[image(photo, 'Latte art'), button('tel:+36 1 234 5678')]])], { id: 'home' }),
    page('Menu', [section([[button(buildLink('directions', 'Fő utca 12, Budapest'))]])], { description: 'Our menu' }),
  ]);
}

test('the head of an exported page, line by line', () => {
  const doc = cafeLuna();
  const html = pageDocument(doc, { credit: true, page: doc.site.pages[1], photos: createPhotoRegistry() });
  const icon = `photos/${fingerprint(favicon)}.png`;
  const picturePath = `photos/${fingerprint(share)}.jpg`;
  const data = '{"@context":"https://schema.org","@type":"LocalBusiness","name":"Café Luna","description":"Coffee \\u0026 cake",'
    + '"url":"https://cafeluna.hu/","telephone":"+3612345678",'
    + '"address":{"@type":"PostalAddress","streetAddress":"Fő utca 12, Budapest"},'
    + `"image":"https://cafeluna.hu/${picturePath}"}`;
  assert.deepEqual(headOf(html), [
    '<!DOCTYPE html>',
    '<html lang="hu">',
    '<head>',
    '<!-- Made with Loomwell -->',
    '<meta charset="UTF-8">',
    '<meta name="viewport" content="width=device-width, initial-scale=1">',
    '<title>Menu | Café Luna</title>',
    '<meta name="description" content="Our menu">',
    '<meta property="og:type" content="website">',
    '<meta property="og:title" content="Menu | Café Luna">',
    '<meta property="og:site_name" content="Café Luna">',
    '<meta property="og:description" content="Our menu">',
    '<meta property="og:url" content="https://cafeluna.hu/menu.html">',
    `<meta property="og:image" content="https://cafeluna.hu/${picturePath}">`,
    '<meta property="og:image:width" content="1200">',
    '<meta property="og:image:height" content="630">',
    '<meta name="twitter:card" content="summary_large_image">',
    `<script type="application/ld+json">${data}</script>`,
    `<link rel="icon" href="${icon}">`,
    '<link rel="stylesheet" href="style.css">',
    '</head>',
  ]);
});

test('the body wraps the page in the site wrapper and the document ends with a line break', () => {
  const doc = cafeLuna({ accent: '#AA3300' });
  const html = pageDocument(doc, { photos: createPhotoRegistry() });
  const rest = lines(html).slice(lines(html).indexOf('</head>') + 1);
  assert.equal(rest[0], '<body>');
  assert.match(rest[1], /^<div class="cw-site" style="--cw-accent:#aa3300[^"]*">$/i);
  assert.deepEqual(rest.slice(-4), ['</div>', '</body>', '</html>', '']);
  assert.ok(html.includes(`photos/${fingerprint(photo)}.webp`), 'body pictures become photo paths');
  assert.ok(!html.includes('data:image'), 'no data URI is left in an exported page');
});

test('og:url is the address and the file name, the home page the address and "/"', () => {
  const doc = cafeLuna();
  const urls = doc.site.pages.map((p) => metaContent(pageDocument(doc, { page: p, photos: createPhotoRegistry() }), 'og:url'));
  assert.deepEqual(urls, ['https://cafeluna.hu/', 'https://cafeluna.hu/menu.html']);
});

test('a host without a dot gives no og:url and a relative og:image', () => {
  const doc = cafeLuna({ siteUrl: 'localhost/shop', shareMode: 'auto' });
  const html = pageDocument(doc, { photos: createPhotoRegistry() });
  assert.equal(metaContent(html, 'og:url'), undefined);
  assert.equal(metaContent(html, 'og:image'), `photos/${fingerprint(photo)}.webp`);
  assert.equal(metaContent(html, 'og:image:alt'), 'Latte art');
  assert.equal(metaContent(html, 'og:image:width'), undefined, 'no size for a picture from the page');
  assert.ok(!JSON.parse(ldJson(html)).image, 'no absolute picture without an address');
});

test('pictures register in order: tab icon, share picture, then the body', () => {
  const doc = cafeLuna();
  const photos = createPhotoRegistry();
  pageDocument(doc, { photos });
  assert.deepEqual(photos.files.map((file) => file.source), [favicon, share, photo]);
});

test('without a registry (the preview) pictures stay data URIs and og:image is left out', () => {
  const doc = cafeLuna();
  const html = pageDocument(doc);
  assert.equal(metaContent(html, 'og:image'), undefined);
  assert.ok(!html.includes('twitter:card'));
  assert.ok(html.includes(`<link rel="icon" href="${favicon}">`));
  assert.ok(html.includes(photo));
  assert.ok(!('image' in JSON.parse(ldJson(html))));
});

test('turning the credit off removes exactly the comment line', () => {
  const doc = cafeLuna();
  const withCredit = lines(pageDocument(doc, { credit: true, photos: createPhotoRegistry() }));
  const without = lines(pageDocument(doc, { credit: false, photos: createPhotoRegistry() }));
  assert.deepEqual(withCredit.filter((line) => line !== '<!-- Made with Loomwell -->'), without);
  assert.equal(withCredit.length, without.length + 1);
  assert.ok(pageDocument(cafeLuna({ includeCredit: false })).indexOf('Made with Loomwell') < 0, 'the setting is the default');
});

test('a site name holding "</script>" still makes a valid page', async () => {
  const doc = cafeLuna({ siteName: 'Luna </script><script>alert(1)</script> & "Co"' });
  const html = pageDocument(doc, { photos: createPhotoRegistry() });
  assert.deepEqual(await validationErrors(html), []);
  const json = ldJson(html);
  assert.ok(!json.includes('<') && !json.includes('>') && !json.includes('&'));
  assert.equal(JSON.parse(json).name, 'Luna </script><script>alert(1)</script> & "Co"');
  assert.equal(html.match(/<script/g).length, 1);
});

test('no structured data without a name, nor without a phone or an address', () => {
  const cases = [
    cafeLuna({ siteName: '' }),
    site({ siteName: 'Luna' }, [page('Home', [section([[button('mailto:a@b.hu')]])], { id: 'home' })]),
  ];
  for (const doc of cases) assert.equal(ldJson(pageDocument(doc)), undefined);
});

test('the WhatsApp number stands in for a phone number without three digits in a row', () => {
  const doc = site({ siteName: 'Luna' }, [page('Home', [section([[
    button('tel:12'), button(buildLink('whatsapp', '36 20 123 4567')),
  ]])], { id: 'home' })]);
  assert.equal(JSON.parse(ldJson(pageDocument(doc))).telephone, '+36201234567');
});

test('odd settings never stop a page', async () => {
  const doc = site({ siteName: 7, description: ['x'], lang: 'xx', favicon: 'javascript:alert(1)', siteUrl: {}, shareMode: 'own' },
    [page(null, [section([])], { id: 'home' })]);
  const html = pageDocument(doc, { photos: createPhotoRegistry() });
  assert.deepEqual(headOf(html).slice(0, 2), ['<!DOCTYPE html>', '<html lang="en">']);
  assert.ok(html.includes('<title>My Site</title>'));
  assert.ok(!html.includes('rel="icon"') && !html.includes('og:url') && !html.includes('og:image'));
  assert.deepEqual(await validationErrors(html), []);
});

test('a picture source that could break out of its attribute is escaped', () => {
  const sneaky = 'data:image/png;base64,"><script>alert(1)</script>';
  const html = pageDocument(site({ favicon: sneaky }, [page('Home', [], { id: 'home' })]));
  assert.ok(html.includes('<link rel="icon" href="data:image/png;base64,&quot;&gt;&lt;script&gt;'));
  assert.ok(!html.includes('<script>'));
  // As an SVG the same text is no drawing at all, so the page gets no icon.
  const svg = pageDocument(site({ favicon: sneaky.replace('png;base64', 'svg+xml;utf8') }, [page('Home', [], { id: 'home' })]));
  assert.ok(!svg.includes('rel="icon"'));
});

test('a build that throws leaves no registry behind for the next build', () => {
  const doc = cafeLuna();
  const broken = structuredClone(doc);
  Object.defineProperty(broken.site.pages[0], 'sections', { get() { throw new Error('broken page'); }, enumerable: true });
  const photos = createPhotoRegistry();
  assert.throws(() => pageDocument(broken, { photos }), /broken page/);
  const preview = pageDocument(doc);
  assert.ok(preview.includes(photo) && !preview.includes('photos/'), 'a later build without a registry keeps data URIs');
});
