import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { renderPageBody, siteStyle } from '../render/index.js';
import { backgroundStyle } from '../render/background.js';
import { renderContext } from '../render/context.js';
import { columnRule } from '../render/grid.js';
import { renderRow } from '../render/rows.js';
import { renderSection } from '../render/sections.js';

const png = 'data:image/png;base64,iVBORw0KGgo=';
const noPhotos = { photoPath: (src) => src };

test('column rules by span and place, and the new line of a resize', () => {
  const cases = [
    [[6, 'left'], 'grid-column:span 6;'],
    [[4, 'right'], 'grid-column:span 4 / -1;'],
    [[4, 'middle'], 'grid-column:1 / -1; justify-self:center; width:calc(4 * (100% - 16.5rem) / 12 + 4.5rem);'],
    [[5, 'middle'], 'grid-column:1 / -1; justify-self:center; width:calc(5 * (100% - 16.5rem) / 12 + 6rem);'],
    [[12, 'middle'], 'grid-column:span 12;'],
    [[8, 'right', true], 'grid-column:1 / span 8;'],
  ];
  for (const [args, expected] of cases) assert.equal(columnRule(...args), expected, args.join(' '));
});

test('background styles: colour, photo with its tint and focal point, and the fallbacks', () => {
  const photo = (overlay, extra = {}) => ({ type: 'image', value: '#333333', image: png, overlay, ...extra });
  const url = `url('${png}');background-size:cover;`;
  const cases = [
    [undefined, 'background-color:#ffffff;'],
    [{ type: 'color', value: '#FDF6EC' }, 'background-color:#FDF6EC;'],
    [{ type: 'color', value: 'red' }, 'background-color:#ffffff;'],
    [photo({ strength: 0 }), `background-image:${url}background-position:center center;`],
    [photo({ color: 'light', strength: 60 }),
      `background-image:linear-gradient(rgba(255,255,255,0.6),rgba(255,255,255,0.6)),${url}background-position:center center;`],
    [photo(undefined, { focal: 'left top' }),
      `background-image:linear-gradient(rgba(0,0,0,0.45),rgba(0,0,0,0.45)),${url}background-position:left top;`],
    [photo({ color: '#1F4E79', strength: 250 }),
      `background-image:linear-gradient(rgba(31,78,121,1),rgba(31,78,121,1)),${url}background-position:center center;`],
    [{ type: 'image', value: '#123456' }, 'background-color:#123456;'],
    [{ type: 'image', image: 'https://example.com/a.jpg' }, 'background-color:#ffffff;'],
  ];
  for (const [bg, expected] of cases) assert.equal(backgroundStyle(bg, noPhotos), expected, JSON.stringify(bg));
  assert.equal(backgroundStyle(undefined, noPhotos, 'none'), '', 'a card without a background has none');
  assert.equal(backgroundStyle({ type: 'none', value: '#000000' }, noPhotos, 'none'), '');
  assert.equal(backgroundStyle({ type: 'none', value: '#000000' }, noPhotos), 'background-color:#000000;', 'sections have no "none"');
});

const row = (elements, extra = {}) => ({ id: 'row-1', elements, ...extra });
const spacer = (id) => ({ id, type: 'spacer' });
const doc = (pages, footer, settings = {}) => ({ site: { settings, pages, ...(footer ? { footer } : {}) } });

test('rows: alignment class, handle and id on the canvas, side zones while an element is dragged', () => {
  const d = doc([{ id: 'home', sections: [] }]);
  const ctx = (options) => renderContext(d, d.site.pages[0], options);
  assert.equal(renderRow(row([spacer('el-1')], { align: 'equal' }), ctx({})),
    '<div class="cw-row v-equal"><div class="cw-el-spacer h-medium"></div></div>');
  assert.equal(renderRow(row([spacer('el-1')], { align: 'sideways' }), ctx({})), '<div class="cw-row"><div class="cw-el-spacer h-medium"></div></div>');
  assert.equal(renderRow(row([spacer('el-1')]), ctx({ editing: true, selection: { kind: 'row', id: 'row-1' } })),
    '<div class="cw-row" data-row-id="row-1" data-selected="true"><div class="row-handle" draggable="true" data-row-handle="row-1"'
    + ' title="Drag to reorder, click to line up">&#8942;&#8942;</div><div class="cw-el-spacer h-medium" data-el-id="el-1" draggable="true"></div></div>');
  const dragging = ctx({ editing: true, drag: { kind: 'palette-element', type: 'text' } });
  assert.match(renderRow(row([spacer('a'), spacer('b'), spacer('c')], { align: 'top' }), dragging), /^<div class="cw-row v-top dz-sides"/);
  assert.match(renderRow(row([spacer('a'), spacer('b'), spacer('c'), spacer('d')]), dragging), /^<div class="cw-row" data-row-id/);
  assert.match(renderRow(row([spacer('a')]), ctx({ drag: { kind: 'palette-element' } })), /^<div class="cw-row">/);
});

test('sections: attributes in order, handles, the empty placeholder in editing only and the footer icons', () => {
  const hero = { id: 'sec-h', sectionType: 'hero', padding: 'large', textTone: 'light', background: { type: 'color', value: '#3b2418' } };
  const d = doc([{ id: 'home', sections: [hero] }], null, { social: { x: 'luna' } });
  const ctx = (options) => renderContext(d, d.site.pages[0], options);
  assert.equal(renderSection(hero, ctx({})),
    '<section class="cw-section tone-light" data-padding="large" style="background-color:#3b2418;" id="sec-h"></section>');
  assert.equal(renderSection(hero, ctx({ editing: true, selection: { kind: 'section', id: 'sec-h' } })),
    '<section class="cw-section tone-light" data-padding="large" style="background-color:#3b2418;" data-section-id="sec-h" data-selected="true">'
    + '<div class="sec-handle" draggable="true" data-sec-handle="sec-h" title="Drag to reorder this section">&#8942;&#8942; hero</div>'
    + '<div class="cw-empty-section" data-empty-target="sec-h">Drag elements here</div></section>');
  const footer = { id: 'sec-f', sectionType: 'footer', padding: 'tiny', rows: [row([spacer('el-1')])] };
  assert.ok(renderSection(footer, ctx({ editing: true }), true).startsWith(
    '<section class="cw-section" data-shared-footer data-padding="medium" style="background-color:#ffffff;" data-section-id="sec-f">'
    + '<div class="sec-handle sec-shared" title="This footer shows on every page">footer, every page</div>'
    + '<div class="cw-row" data-row-id="row-1"><div class="row-handle" draggable="true" data-row-handle="row-1" title="Drag to reorder, click to line up">&#8942;&#8942;</div>'
    + '<div class="cw-el-spacer h-medium" data-el-id="el-1" draggable="true"></div></div>'
    + '<div data-bottom-social class="cw-social"><a href="https://x.com/luna"'));
  assert.ok(renderSection({ id: 's', sectionType: 'footer' }, ctx({ editing: true })).includes('&#8942;&#8942; footer</div>'));
  assert.ok(renderSection({ id: 's', sectionType: 'gallery' }, ctx({ editing: true })).includes('&#8942;&#8942; section</div>'));
});

test('sections: row zones while an element is dragged, or a row of this very section moves', () => {
  const section = { id: 'sec-a', rows: [row([spacer('a')]), { id: 'row-2', elements: [spacer('b')] }] };
  const other = { id: 'sec-b', rows: [{ id: 'row-3', elements: [spacer('c')] }] };
  const d = doc([{ id: 'home', sections: [section, other] }]);
  const zones = (s, drag) => [...renderSection(s, renderContext(d, d.site.pages[0], { editing: true, drag }))
    .matchAll(/<div class="cw-dz dz-rows" data-zone-section="([^"]+)" data-zone-index="(\d)"><\/div>/g)].map((m) => m.slice(1).join(':'));
  assert.deepEqual(zones(section, { kind: 'move-element', id: 'a' }), ['sec-a:0', 'sec-a:1', 'sec-a:2']);
  assert.deepEqual(zones(section, { kind: 'move-row', id: 'row-2' }), ['sec-a:0', 'sec-a:1', 'sec-a:2']);
  assert.deepEqual(zones(other, { kind: 'move-row', id: 'row-2' }), []);
  assert.deepEqual(zones(section, { kind: 'move-section', id: 'sec-b' }), []);
});

test('page body: menu bar, sections, shared footer and the social bar where no footer is', () => {
  const social = { social: { instagram: 'shop' } };
  const plain = { id: 'sec-a', rows: [] };
  const ownFooter = { id: 'sec-f', sectionType: 'footer', rows: [] };
  const withOwnFooter = doc([{ id: 'home', sections: [plain, ownFooter] }, { id: 'pg-2', name: 'Two', sections: [{ id: 'sec-b' }] }], null, social);
  const body = (d, i = 0, options) => renderPageBody(d, d.site.pages[i], options);
  assert.ok(!body(withOwnFooter, 0).includes('cw-social-bar'));
  assert.equal((body(withOwnFooter, 0).match(/class="cw-social"/g) ?? []).length, 1, 'the icons end the footer');
  assert.ok(body(withOwnFooter, 1).endsWith('</section></main><footer><div class="cw-social-bar"><div class="cw-social"><a href="https://www.instagram.com/shop" target="_blank" rel="noopener" aria-label="Instagram" title="Instagram"><svg viewBox="0 0 24 24" fill="currentColor" aria-hidden="true"><rect x="3" y="3" width="18" height="18" rx="5" fill="none" stroke="currentColor" stroke-width="2"/><circle cx="12" cy="12" r="4" fill="none" stroke="currentColor" stroke-width="2"/><circle cx="17.4" cy="6.6" r="1.2"/></svg></a></div></div></footer>'));
  const shared = doc([{ id: 'home', sections: [plain] }, { id: 'pg-2', sections: [] }], { id: 'sec-s', sectionType: 'footer' }, social);
  assert.ok(!body(shared, 1).includes('cw-social-bar'));
  assert.ok(body(shared, 1).endsWith('<div class="cw-social"><a href="https://www.instagram.com/shop" target="_blank" rel="noopener" aria-label="Instagram" title="Instagram"><svg viewBox="0 0 24 24" fill="currentColor" aria-hidden="true"><rect x="3" y="3" width="18" height="18" rx="5" fill="none" stroke="currentColor" stroke-width="2"/><circle cx="12" cy="12" r="4" fill="none" stroke="currentColor" stroke-width="2"/><circle cx="17.4" cy="6.6" r="1.2"/></svg></a></div></div></footer>'));
  const off = doc([{ id: 'home', sections: [plain] }], null, { ...social, socialBottom: false });
  assert.equal(body(off), '<main><section class="cw-section" data-padding="medium" style="background-color:#ffffff;" id="sec-a"></section></main>');
  const selected = body(doc([{ id: 'home', sections: [plain] }], null, social), 0, { editing: true, selection: { kind: 'social' } });
  assert.ok(selected.includes('<div class="cw-social-bar"><div data-bottom-social data-selected="true" class="cw-social">'));
});

test('exported page body: sections in main; the footer sections that end the page and the shared footer in one footer', () => {
  const plain = { id: 'sec-a', rows: [] };
  const early = { id: 'sec-e', sectionType: 'footer' };
  const own = { id: 'sec-f', sectionType: 'footer' };
  const d = doc([{ id: 'home', sections: [early, plain, own] }, { id: 'pg-2' }], { id: 'sec-s', sectionType: 'footer' });
  const tags = (html) => [...html.matchAll(/<(\/?(?:main|footer|section|div))[ >]/g)].map((m) => m[1]).join(' ');
  assert.equal(tags(renderPageBody(d, d.site.pages[0])), 'main section /section section /section /main footer div /div div /div /footer');
  assert.equal(tags(renderPageBody(d, d.site.pages[1])), 'main /main footer div /div /footer');
  assert.match(renderPageBody(d, d.site.pages[1]), /^<main><\/main><footer><div class="cw-section" data-padding="medium" style="background-color:#ffffff;" id="sec-s"><\/div><\/footer>$/);
  const canvas = renderPageBody(d, d.site.pages[0], { editing: true });
  assert.deepEqual([canvas.match(/<section /g).length, /<(main|footer)/.test(canvas)], [4, false], 'the canvas keeps one section element per section');
});

test('page body: section zones skip the shared footer; the menu zone shows while the bar draws nothing', () => {
  const d = doc([{ id: 'home', sections: [{ id: 'a' }, { id: 'b' }] }, { id: 'pg-2' }], { id: 'sec-s', sectionType: 'footer' });
  const html = renderPageBody(d, d.site.pages[0], { editing: true, drag: { kind: 'palette-section' } });
  assert.deepEqual([...html.matchAll(/data-zone-sec-index="(\d)"/g)].map((m) => m[1]), ['0', '1', '2']);
  assert.match(html, /data-zone-sec-index="2"><\/div><section class="cw-section" data-shared-footer/);
  assert.ok(renderPageBody(d, d.site.pages[0], { editing: true, drag: { kind: 'palette-menu' } })
    .startsWith('<div class="cw-dz dz-menu" data-zone-menu>Menu bar</div><section'));
  d.site.settings = { siteName: 'X', nav: { enabled: true } };
  assert.ok(renderPageBody(d, d.site.pages[0], { editing: true, drag: { kind: 'palette-menu' } }).startsWith('<header class="cw-nav sticky" data-menu-bar>'));
  assert.ok(!renderPageBody(d, d.site.pages[0], { drag: { kind: 'palette-section' } }).includes('cw-dz'), 'exported pages have no zones');
});

test('page body: a page id or nothing picks the page; a document without pages renders nothing', () => {
  const d = doc([{ id: 'home', sections: [{ id: 'a' }] }, { id: 'pg-2', sections: [{ id: 'b' }] }]);
  assert.ok(renderPageBody(d, 'pg-2').includes('id="b"'));
  assert.ok(renderPageBody(d).includes('id="a"'));
  assert.equal(renderPageBody({}, null), '');
});

test('the page wrapper style: accent, button colour and a dark button ink', () => {
  const cases = [
    [{}, '--cw-accent:#2b6a4f'],
    [{ accent: ' #1D4ED8 ', buttonColor: 'transparent' }, '--cw-accent:#1D4ED8'],
    [{ buttonColor: '#FFE08A' }, '--cw-accent:#2b6a4f;--cw-button:#ffe08a;--cw-btn-ink:#2b2924'],
    [{ accent: '#fbecb8' }, '--cw-accent:#fbecb8;--cw-btn-ink:#2b2924'],
  ];
  for (const [settings, expected] of cases) assert.equal(siteStyle({ site: { settings } }), expected, JSON.stringify(settings));
});

test('the same document, settings and mode always give the same text', () => {
  const d = doc([{ id: 'home', sections: [{ id: 'a', rows: [row([{ id: 'e', type: 'text', props: { text: '<b>x</b>' } }])] }] }],
    null, { siteName: 'X', nav: { enabled: true } });
  for (const options of [{}, { editing: true, selection: { kind: 'element', id: 'e' } }]) {
    assert.equal(renderPageBody(d, d.site.pages[0], options), renderPageBody(structuredClone(d), 'home', options));
  }
});
