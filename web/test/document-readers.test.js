import test from 'node:test';
import assert from 'node:assert/strict';
import { readBlockPlace, readColSpan } from '../document/elements.js';
import { siteFonts, navFonts, textOwnFont } from '../document/looks/font-settings.js';
import {
  readAccent, readButtonLook, readFit, readLanguage, readShape, readTextAlign, readTextSize,
} from '../document/looks/index.js';
import { navExtraLinks } from '../document/settings.js';
import { isPicture, readLogo } from '../document/pictures.js';

test('a column span is an integer from 3 to 12, anything else is 12', () => {
  const cases = [[2, 12], [13, 12], [6.5, 12], ['6', 12], [undefined, 12], [null, 12], [3, 3], [7, 7], [12, 12]];
  for (const [colSpan, expected] of cases) assert.equal(readColSpan({ colSpan }), expected, String(colSpan));
});

test('enumerated keys fall back to their defaults', () => {
  assert.equal(readTextAlign({ align: 'justify', variant: 'heading' }).id, 'left');
  assert.equal(readTextAlign({ align: 'justify' }).id, 'justify');
  assert.equal(readTextSize({ textSize: 'xsmall', variant: 'heading' }).id, 'normal');
  assert.equal(readTextSize({ textSize: 'xsmall' }).id, 'xsmall');
  assert.equal(readFit({ fit: 'contain', corners: 'circle' }).id, 'cover');
  assert.equal(readShape({ shape: 'wide', corners: 'circle' }).id, 'auto');
  assert.equal(readShape({ shape: 'oval' }).id, 'auto');
  assert.equal(readBlockPlace({ type: 'text', props: { blockPlace: 'right' } }), 'right');
  assert.equal(readBlockPlace({ type: 'text', props: { blockPlace: 'right' } }, true), 'left');
  assert.equal(readBlockPlace({ type: 'spacer', props: { blockPlace: 'right' } }), 'left');
  assert.equal(readAccent({ accent: 'green' }), '#2b6a4f');
  assert.equal(readLanguage({ lang: 'xx' }).id, 'en');
});

test('a button look keeps only usable members', () => {
  assert.deepEqual(readButtonLook({ look: { shape: 'oval' } }), null);
  assert.deepEqual(readButtonLook({ look: { shape: 'pill', size: 'huge', color: '#ABC', outline: 'thick', font: 'inter' } }),
    { shape: 'pill', outline: 'thick', color: '#aabbcc', font: 'inter' });
  assert.deepEqual(readButtonLook({ look: 'pill' }), null);
});

test('fonts: ids that name no font fall back, and an older pair id means its two fonts', () => {
  assert.deepEqual(siteFonts({}), { heading: 'georgia', body: 'georgia' });
  assert.deepEqual(siteFonts({ fonts: 'warm' }), { heading: 'fraunces', body: 'figtree' });
  assert.deepEqual(siteFonts({ fonts: 'nope' }), { heading: 'georgia', body: 'georgia' });
  assert.deepEqual(siteFonts({ fonts: { heading: 'oswald', body: 'cinzel' } }), { heading: 'oswald', body: 'georgia' });
  assert.deepEqual(navFonts({ nameFont: 'cinzel', linkFont: 'cinzel' }), { name: 'cinzel', link: '' });
  assert.equal(textOwnFont({ font: 'oswald' }), '');
  assert.equal(textOwnFont({ font: 'oswald', variant: 'heading' }), 'oswald');
});

test('menu extra links: at most four objects', () => {
  const links = navExtraLinks({ extraLinks: ['x', { text: 'a', link: '#a', newTab: 'yes' }, {}, {}, {}, { text: 'f' }] });
  assert.equal(links.length, 4);
  assert.deepEqual(links[0], { text: 'a', link: '#a', newTab: false });
});

test('pictures are accepted only as data URIs of the allowed types', () => {
  const cases = [
    ['data:image/png;base64,AAAA', true], ['DATA:IMAGE/JPEG;base64,AA', true], ['data:image/svg+xml;utf8,%3Csvg%2F%3E', true], ['data:image/svg+xml;utf8,%3Csvg', false],
    ['data:image/svg+xmlfoo;x', false], ['data:text/html;base64,AA', false], ['javascript:alert(1)', false],
    ['https://example.com/a.png', false], ['data:image/png,AAAA', false], [null, false],
  ];
  for (const [src, ok] of cases) assert.equal(isPicture(src), ok, String(src));
  assert.equal(readLogo('data:image/png;base64,AAAA'), 'data:image/png;base64,AAAA');
  assert.equal(readLogo('data:image/svg+xml;base64,AAAA'), '');
  assert.equal(readLogo('data:image/png;base64,AA"onload=x'), '');
});
