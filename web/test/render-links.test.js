import { test } from 'node:test';
import assert from 'node:assert/strict';
import { pageFileNames } from '../render/index.js';
import { pageSlug } from '../render/page-names.js';
import { renderContext } from '../render/context.js';
import { newTabAttributes, resolveLink } from '../render/links.js';

const pagesNamed = (...names) => ({
  site: { settings: {}, pages: names.map((name, i) => ({ id: i ? `pg-${i}` : 'home', name, sections: [] })) },
});

test('page file names: the home page is index.html, taken slugs get -2, -3', () => {
  const cases = [
    [['Home', 'About us', 'About us', 'Index'], ['index.html', 'about-us.html', 'about-us-2.html', 'index-2.html']],
    [['Home', 'Çafé Über', '★★', 'Straße'], ['index.html', 'cafe-uber.html', 'page.html', 'strasse.html']],
    [['Home', 'About us 2', 'About us', 'About us'], ['index.html', 'about-us-2.html', 'about-us.html', 'about-us-3.html']],
    [['index', 'Index', 'index'], ['index.html', 'index-2.html', 'index-3.html']],
  ];
  for (const [names, expected] of cases) assert.deepEqual(pageFileNames(pagesNamed(...names)), expected, names.join(', '));
});

test('a slug is cut to 60 characters without a trailing dash; a page without a name is "page"', () => {
  assert.equal(pageSlug('a'.repeat(59) + ' b'), 'a'.repeat(59));
  assert.equal(pageSlug('  --Menu & Prices!--  '), 'menu-prices');
  assert.equal(pageSlug(undefined), 'page');
  assert.equal(pageSlug(42), 'page');
  assert.deepEqual(pageFileNames({}), []);
});

const site = {
  site: {
    settings: {},
    pages: [
      { id: 'home', name: 'Home', sections: [{ id: 'sec-x' }] },
      { id: 'pg-about', name: 'About', sections: [{ id: 'sec-contact' }] },
    ],
    footer: { id: 'sec-foot', sectionType: 'footer' },
  },
};
const [home, about] = site.site.pages;

test('internal links resolve against the page being rendered', () => {
  const onHome = renderContext(site, home);
  const onAbout = renderContext(site, about);
  const cases = [
    [onHome, 'page:pg-about', 'about.html'],
    [onAbout, 'page:home', 'index.html'],
    [onHome, 'page:pg-gone', ''],
    [onHome, '#sec-x', '#sec-x'],
    [onAbout, '#sec-x', 'index.html#sec-x'],
    [onHome, '  #sec-contact ', 'about.html#sec-contact'],
    [onAbout, '#sec-foot', '#sec-foot'],
    [onAbout, '#sec-nowhere', '#sec-nowhere'],
    [onHome, '#', '#'],
    [onHome, 'https://example.com/a', 'https://example.com/a'],
    [onHome, 'javascript:alert(1)', ''],
    [onHome, 'data:text/html,x', ''],
    [onHome, undefined, ''],
  ];
  for (const [ctx, href, expected] of cases) assert.equal(resolveLink(href, ctx), expected, String(href));
});

test('a link opens a new tab only for web addresses the item or its kind asks for', () => {
  const tab = ' target="_blank" rel="noopener"';
  const cases = [
    ['https://example.com', { openInNewTab: true }, tab],
    ['#sec-x', { openInNewTab: true }, ''],
    ['https://example.com', {}, ''],
    ['https://wa.me/36201234567', { link: 'https://wa.me/36201234567' }, tab],
    ['https://www.google.com/maps/dir/?api=1&destination=x', { linkKind: 'directions' }, tab],
    ['tel:+361', { linkKind: 'whatsapp' }, ''],
  ];
  for (const [href, item, expected] of cases) assert.equal(newTabAttributes(href, item), expected, href);
});
