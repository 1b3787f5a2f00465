import test from 'node:test';
import assert from 'node:assert/strict';
import { PALETTES, applyPalette, currentPalette } from '../document/looks/index.js';

const photo = 'data:image/jpeg;base64,/9j/4AAQ';

const card = (id, background) => ({ id, type: 'card', colSpan: 6, props: { background, children: [] } });

// A home page of three sections (the second a photo) with cards, and an About page.
function site() {
  return {
    formatVersion: 2,
    site: {
      settings: {
        accent: '#2b6a4f', buttonColor: '#ff0000', linkColor: '#00ff00', linkColorDark: '#ffe08a',
        linkLineColor: '#123456', nav: { enabled: true, bg: 'own', bgColor: '#abcdef' },
      },
      pages: [
        {
          id: 'home',
          sections: [
            { id: 'sec-1', sectionType: 'hero', background: { type: 'color', value: '#ffffff' }, toneManual: true,
              rows: [{ id: 'row-1', elements: [card('el-1', { type: 'color', value: '#000000' }), card('el-2', { type: 'none' })] }] },
            { id: 'sec-2', background: { type: 'image', value: '#222222', image: photo },
              rows: [{ id: 'row-2', elements: [card('el-3', { type: 'color', value: '#000000' })] }] },
            { id: 'sec-3', textTone: 'light', rows: [{ id: 'row-3', elements: [card('el-4', { type: 'color', value: '#000000' })] }] },
          ],
        },
        {
          id: 'pg-2',
          sections: [
            { id: 'sec-4', background: { type: 'color', value: '#000000', overlay: { color: 'light' } } },
            { id: 'sec-5', sectionType: 'footer' },
            { id: 'sec-6' },
            { id: 'sec-7' },
          ],
        },
      ],
      footer: { id: 'sec-f', sectionType: 'footer', background: { type: 'image', value: '#000000' } },
    },
  };
}

const sections = (doc) => [...doc.site.pages.flatMap((page) => page.sections), doc.site.footer];
const find = (doc, id) => sections(doc).find((section) => section.id === id);
const cardColor = (doc, id) => sections(doc).flatMap((s) => s.rows ?? []).flatMap((r) => r.elements)
  .find((el) => el.id === id).props.background.value;

test('eight palettes in order; Honey alone has no card colour for dark sections', () => {
  assert.deepEqual(PALETTES.map((p) => p.id), ['espresso', 'cobalt', 'teal', 'signal', 'emerald', 'honey', 'forest', 'navy']);
  assert.deepEqual(PALETTES.filter((p) => !p.cardOnMain).map((p) => p.id), ['honey']);
});

test('applying a palette gives roles by position and keeps photos', () => {
  const doc = site();
  applyPalette(doc, 'espresso');
  const expected = {
    'sec-1': ['#3b2418', 'light'], 'sec-3': ['#fbf3e8', undefined],
    'sec-4': ['#3b2418', 'light'], 'sec-5': ['#3b2418', 'light'], 'sec-6': ['#ffffff', undefined], 'sec-7': ['#fbf3e8', undefined],
    'sec-f': ['#3b2418', 'light'],
  };
  for (const [id, [color, tone]] of Object.entries(expected)) {
    const section = find(doc, id);
    assert.equal(section.background.type, 'color', id);
    assert.equal(section.background.value, color, id);
    assert.equal(section.textTone, tone, id);
    assert.equal('toneManual' in section, false, id);
  }
  assert.deepEqual(find(doc, 'sec-2').background, { type: 'image', value: '#222222', image: photo });
  assert.deepEqual(find(doc, 'sec-4').background.overlay, { color: 'light' });
});

test('cards in a dark section take cardOnMain, others the card colour', () => {
  const doc = site();
  applyPalette(doc, 'espresso');
  assert.equal(cardColor(doc, 'el-1'), '#4d3222');
  assert.equal(cardColor(doc, 'el-3'), '#f7ecdd');
  assert.equal(cardColor(doc, 'el-4'), '#f7ecdd');
  assert.deepEqual(sections(doc)[0].rows[0].elements[1].props.background, { type: 'none' });
  assert.equal(sections(doc)[0].rows[0].elements[0].props.textTone, 'light');
});

test('Honey colours every card the same, also in its main sections', () => {
  const doc = site();
  applyPalette(doc, 'honey');
  for (const id of ['el-1', 'el-3', 'el-4']) assert.equal(cardColor(doc, id), '#f5e2a4', id);
});

test('applying a palette sets the accent and clears own button, link and bar colours', () => {
  const doc = site();
  applyPalette(doc, 'teal');
  assert.deepEqual(doc.site.settings, { accent: '#be185d', nav: { enabled: true, bg: 'top', sticky: true } });
  const bare = { site: { settings: {}, pages: [] } };
  applyPalette(bare, 'navy');
  assert.deepEqual(bare.site.settings.nav, { enabled: false, sticky: true, bg: 'top' });
  assert.throws(() => applyPalette(site(), 'plaid'), /plaid/);
});

test('the applied palette is recognised until one colour changes', () => {
  for (const palette of PALETTES) {
    const doc = site();
    assert.equal(currentPalette(doc), null);
    applyPalette(doc, palette.id);
    assert.equal(currentPalette(doc), palette.id, palette.id);
  }
  const cases = [
    (doc) => { find(doc, 'sec-3').background.value = '#ffffff'; },
    (doc) => { doc.site.settings.buttonColor = '#b83d0b'; },
    (doc) => { doc.site.settings.accent = '#b83d0c'; },
    (doc) => { find(doc, 'sec-1').textTone = 'dark'; },
    (doc) => { doc.site.pages[0].sections[0].rows[0].elements[0].props.background.value = '#f7ecdd'; },
  ];
  for (const change of cases) {
    const doc = site();
    applyPalette(doc, 'espresso');
    change(doc);
    assert.equal(currentPalette(doc), null, change.toString());
  }
});

test('recognition ignores case and treats a missing background as white', () => {
  const doc = site();
  applyPalette(doc, 'cobalt');
  find(doc, 'sec-1').background.value = '#1D4ED8';
  doc.site.settings.accent = '#A84D08';
  delete find(doc, 'sec-6').background;
  assert.equal(currentPalette(doc), 'cobalt');
});
