import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { HtmlValidate } from 'html-validate';
import { buildLink } from '../document/links.js';
import { TEMPLATES } from '../document/templates/table.js';
import { makeBlankDocument, makeStarterDocument, makeTemplateDocument } from '../editor/project/templates.js';
import { exportCounts, exportFileSet } from '../export/files.js';
import { fingerprint } from '../render/fingerprint.js';
import { fileSummary } from '../export/texts.js';
import { zipBytes } from '../export/zip.js';
import { button, card, image, page, photoSection, picture, section, site, text } from './export-sites.js';
import { richSite } from './rich-site.js';

const names = (files) => files.map((file) => file.name);
const pageFiles = (files) => files.filter((file) => file.name.endsWith('.html'));

// A site using every kind of element, the menu bar, a shared footer and every picture setting.
function fullSite() {
  const photos = Array.from({ length: 5 }, (_, i) => picture(`photo-${i}`, ['png', 'jpeg', 'gif', 'webp', 'png'][i]));
  const svg = 'data:image/svg+xml;utf8,%3Csvg xmlns=%22http://www.w3.org/2000/svg%22%3E%3C/svg%3E';
  const footer = section([[text('<strong>Café Luna</strong> &amp; friends'), { id: 'el-social', type: 'social', props: {} }]],
    { sectionType: 'footer' });
  const doc = site({
    siteName: 'Café Luna', description: 'Coffee, cake & company', siteUrl: 'https://cafeluna.hu/',
    favicon: photos[4], shareMode: 'auto', social: { instagram: 'cafeluna', facebook: 'https://facebook.com/cafeluna' },
    nav: { enabled: true, sticky: true, button: { show: true, text: 'Call us', link: 'tel:+3612345678', linkKind: 'phone' } },
  }, [
    page('Home', [
      photoSection(photos[0], [[text('Welcome', 'heading')], [text('<ul><li>Coffee</li><li>Cake</li></ul>')]]),
      section([[image(photos[1], 'Latte art'), image(svg, 'Logo'), image('', 'Shop front')],
        [button('page:pg-menu', 'See the menu', { link: buildLink('whatsapp', '+36 20 123 4567'), style: 'secondary' })],
        [{ id: 'el-spacer', type: 'spacer', props: { height: 'large' } }]], { inNav: true, navLabel: 'Gallery' }),
    ], { id: 'home', inNav: true, navLabel: 'Home' }),
    page('Menu', [
      section([[card([text('Cakes', 'subheading'), image(photos[1], 'Latte art')],
        { background: { type: 'image', image: photos[2] }, padding: 'large' }),
      card([button(buildLink('directions', 'Fő utca 12, Budapest'), 'Find us')])]]),
      section([[text('See <a href="page:home">home</a> and <a href="#sec-x">more</a>')]], { background: { type: 'color', value: '#222222' } }),
    ], { id: 'pg-menu', inNav: true, navLabel: 'Menu', description: 'Cakes & coffee <b>' }),
    page('★★', [section([[image(photos[3], 'Gif')]])], { inNav: true, navLabel: 'Stars' }),
  ], footer);
  return { doc, photos };
}

function onePage() {
  return site({}, [page('Home', [section([[text('Hello')]])], { id: 'home' })]);
}

test('page files are named by slugs, first "index.html"', () => {
  const cases = [
    [['Home', 'About us', 'About us', 'Index'], ['index.html', 'about-us.html', 'about-us-2.html', 'index-2.html']],
    [['Home', 'Çafé Über', '★★'], ['index.html', 'cafe-uber.html', 'page.html']],
  ];
  for (const [pageNames, expected] of cases) {
    const doc = site({}, pageNames.map((name, i) => page(name, [], i === 0 ? { id: 'home' } : {})));
    assert.deepEqual(names(pageFiles(exportFileSet(doc, { credit: true }))), expected);
  }
});

test('one page without pictures exports exactly index.html and style.css', () => {
  const files = exportFileSet(onePage(), { credit: true });
  assert.deepEqual(names(files), ['index.html', 'style.css']);
  assert.equal(fileSummary(names(files)), 'index.html and style.css');
  assert.equal(typeof files[1].data, 'string');
  assert.ok(files[1].data.length > 0);
});

test('the same photo on three pages is written once and every page points at it', () => {
  const shared = picture('shared');
  const doc = site({}, ['Home', 'Two', 'Three'].map((name, i) => page(name, [section([[image(shared, 'Cup')]])], i ? {} : { id: 'home' })));
  const files = exportFileSet(doc, { credit: true });
  const path = `photos/${fingerprint(shared)}.png`;
  assert.deepEqual(names(files), ['index.html', 'two.html', 'three.html', 'style.css', path]);
  for (const file of pageFiles(files)) assert.ok(file.data.includes(`src="${path}"`), file.name);
});

test('files come in order: pages, style sheet, photos by first appearance page by page', () => {
  const { doc, photos } = fullSite();
  const files = exportFileSet(doc, { credit: true });
  const photoName = (source, ext) => `photos/${fingerprint(source)}.${ext}`;
  assert.deepEqual(names(files), [
    'index.html', 'menu.html', 'page.html', 'style.css',
    photoName(photos[4], 'png'), photoName(photos[0], 'png'), photoName(photos[1], 'jpg'),
    `photos/${fingerprint(doc.site.pages[0].sections[1].rows[0].elements[1].props.src)}.svg`,
    photoName(photos[2], 'gif'), photoName(photos[3], 'webp'),
  ]);
  assert.deepEqual(exportCounts(doc), { pageNames: ['index.html', 'menu.html', 'page.html'], photoCount: 6, fontCount: 0 });
});

test('fonts are files under "fonts/", named by fingerprint, each subset the words need linked once with its range', () => {
  const greek = site({ fonts: { heading: 'inter', body: 'roboto' } }, [
    page('Home', [section([[text('Welcome', 'heading'), text('Open <em>daily</em>')]])], { id: 'home' }),
    page('Greek', [section([[text('Καλώς ήρθατε')]])]),
  ]);
  const files = exportFileSet(greek, { credit: false });
  const css = files.find((file) => file.name === 'style.css').data;
  const fontFiles = files.filter((file) => file.name.startsWith('fonts/'));
  assert.ok(!css.includes('data:font'), 'no face stays inline');
  const linked = [...css.matchAll(/@font-face\{font-family:"([^"]+)";src:url\((fonts\/[0-9a-f]{10}\.woff2)\) format\("woff2"\);[^}]*font-style:(\w+);[^}]*unicode-range:([^;]+);\}/g)]
    .map(([, family, path, style, range]) => ({ family, path, style, range }));
  assert.deepEqual(linked.map((face) => face.path), fontFiles.map((file) => file.name), 'every rule has its file, in order');
  // Inter normal and Roboto normal and italic, each in latin and greek; no word needs latin-ext.
  assert.deepEqual(linked.map((face) => `${face.family} ${face.style}`),
    ['CW Inter normal', 'CW Inter normal', 'CW Roboto normal', 'CW Roboto normal', 'CW Roboto italic', 'CW Roboto italic']);
  assert.equal(linked.filter((face) => face.range.startsWith('U+0370')).length, 3, 'the Greek subset of each face');
  for (const file of fontFiles) {
    assert.ok(file.data instanceof Uint8Array);
    assert.equal(Buffer.from(file.data.subarray(0, 4)).toString('latin1'), 'wOF2', file.name);
    assert.equal(file.name, `fonts/${fingerprint(`data:font/woff2;base64,${Buffer.from(file.data).toString('base64')}`)}.woff2`);
  }
  assert.deepEqual(names(exportFileSet(greek, { credit: true })).filter((name) => name.startsWith('fonts/')), names(fontFiles),
    'the same faces get the same names in every export');
  assert.equal(exportCounts(greek).fontCount, 6);
  assert.ok(!exportFileSet(onePage()).some((file) => file.name.startsWith('fonts/')), 'a site in Georgia has no fonts folder');
});

test('the credit flag decides the comment on every page', () => {
  const { doc } = fullSite();
  for (const [credit, count] of [[true, 3], [false, 0]]) {
    const pages = pageFiles(exportFileSet(doc, { credit }));
    assert.equal(pages.filter((file) => file.data.includes('<!-- Made with Loomwell -->\n')).length, count);
  }
});

test('every exported page is valid HTML with parseable structured data', async () => {
  const validator = new HtmlValidate({ extends: ['html-validate:standard'] });
  const sites = [fullSite().doc, richSite(), onePage(), makeBlankDocument(), makeStarterDocument(), ...TEMPLATES.map(({ key }) => makeTemplateDocument(key)), site({ siteName: 'A </script> & <b>' }, [page('Home', [section([[button('tel:+36 1 234 5678')]])], { id: 'home' })])];
  for (const doc of sites) {
    for (const file of pageFiles(exportFileSet(doc, { credit: true }))) {
      const report = await validator.validateString(file.data);
      const errors = report.results.flatMap((result) => result.messages).map((m) => `${m.ruleId}: ${m.message}`);
      assert.deepEqual(errors, [], file.name);
      const json = /<script type="application\/ld\+json">(.*)<\/script>/.exec(file.data)?.[1];
      if (json !== undefined) {
        assert.ok(!json.includes('<'), file.name);
        assert.equal(typeof JSON.parse(json).name, 'string');
      }
    }
  }
});

test('every section of the templates carries a heading; what ends a page is one footer, not a section', () => {
  for (const { key } of TEMPLATES) {
    const home = exportFileSet(makeTemplateDocument(key), { credit: false }).find((file) => file.name === 'index.html').data;
    const sections = [...home.matchAll(/<section [\s\S]*?<\/section>/g)].map((match) => match[0]);
    assert.ok(sections.length > 2, key);
    for (const section of sections) assert.match(section, /<h[12][ >]/, `${key}: ${section.slice(0, 120)}`);
    assert.equal(home.match(/<footer>/g)?.length, 1, key);
    assert.match(home, /<\/main><footer><div class="cw-section[^>]*>[\s\S]*<\/div><\/footer>\n<\/div>\n<\/body>/, key);
  }
});

test('the ZIP of an export passes unzip and Python, and photos come out byte for byte', () => {
  const { doc } = fullSite();
  const files = exportFileSet(doc, { credit: true });
  const folder = mkdtempSync(join(tmpdir(), 'loomwell-export-'));
  try {
    const archive = join(folder, 'site.zip');
    writeFileSync(archive, zipBytes(files, new Date()));
    assert.match(execFileSync('unzip', ['-t', archive], { encoding: 'utf8' }), /No errors detected/);
    execFileSync('python3', ['-m', 'zipfile', '-t', archive]);
    execFileSync('unzip', ['-q', archive, '-d', join(folder, 'out')]);
    assert.ok(!pageFiles(files).some((file) => file.data.includes('data:image')), 'no picture stays inline');
    for (const file of files.filter((f) => f.name.startsWith('photos/'))) {
      assert.deepEqual(new Uint8Array(readFileSync(join(folder, 'out', file.name))), file.data, file.name);
    }
    const expected = fullSite().photos.map((uri) => Buffer.from(uri.split(',')[1], 'base64'));
    for (const bytes of expected) {
      const name = files.find((f) => f.data instanceof Uint8Array && Buffer.from(f.data).equals(bytes))?.name;
      assert.ok(name, 'every decoded data URI is one of the photo files');
      assert.ok(readFileSync(join(folder, 'out', name)).equals(bytes));
    }
    const svg = files.find((f) => f.name.endsWith('.svg'));
    assert.equal(readFileSync(join(folder, 'out', svg.name), 'utf8'), '<svg xmlns="http://www.w3.org/2000/svg"></svg>');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
