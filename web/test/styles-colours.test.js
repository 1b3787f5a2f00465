import test from 'node:test';
import assert from 'node:assert/strict';
import {
  NAMED_COLORS, LIGHT_LINK_COLORS, colorSwatches, overlaySwatches, takesLightText, inkColor, buttonColor,
  buttonInk, overlayIsLight, contrastRatio, readAccent,
} from '../document/looks/index.js';

test('the accent adds a tenth swatch only when it is none of the named colours', () => {
  const cases = [
    ['#2B6A4F', 9, null],
    ['#123456', 10, { id: '#123456', name: 'Your accent color' }],
    ['rgb(18, 52, 86)', 10, { id: '#123456', name: 'Your accent color' }],
    ['#FFF', 9, null],
    ['not a colour', 9, null],
    [undefined, 9, null],
  ];
  for (const [accent, count, extra] of cases) {
    const swatches = colorSwatches(accent);
    assert.equal(swatches.length, count, String(accent));
    assert.deepEqual(swatches.slice(0, 9), [...NAMED_COLORS]);
    if (extra) assert.deepEqual({ ...swatches[9] }, extra);
  }
});

test('the named and light-link colours keep their order and names', () => {
  assert.deepEqual(NAMED_COLORS.map((c) => c.name), [
    'Near black', 'Warm grey', 'White', 'Brick red', 'Burnt orange', 'Mustard', 'Forest green', 'Navy blue', 'Plum',
  ]);
  assert.deepEqual(LIGHT_LINK_COLORS.map((c) => c.id), ['#ffe08a', '#ffc9a3', '#b5ead7', '#a9d1ff', '#f7c6d9']);
});

test('overlay swatches start with darken and lighten and leave out white and near black', () => {
  const swatches = overlaySwatches();
  assert.deepEqual(swatches.slice(0, 2).map((s) => [s.id, s.name]),
    [['dark', 'Darken the photo'], ['light', 'Lighten the photo']]);
  assert.equal(swatches.length, 9);
  assert.ok(!swatches.some((s) => s.id === '#ffffff' || s.id === '#2b2924'));
});

test('dark fills take white words and light fills near-black ones', () => {
  const cases = [
    ['#ffffff', false, '#2b2924'],
    ['#3b2418', true, '#ffffff'],
    ['#fbecb8', false, '#2b2924'],
    ['#1d4ed8', true, '#ffffff'],
    ['#2b6a4f', true, '#ffffff'],
    ['#eef3ff', false, '#2b2924'],
  ];
  for (const [fill, light, ink] of cases) {
    assert.equal(takesLightText(fill), light, fill);
    assert.equal(inkColor(fill), ink, fill);
  }
});

test('contrast ratio follows WCAG 2', () => {
  assert.equal(contrastRatio('#000000', '#ffffff'), 21);
  assert.equal(contrastRatio('#777777', '#777777'), 1);
  assert.ok(Math.abs(contrastRatio('#ffffff', '#2b6a4f') - contrastRatio('#2b6a4f', '#ffffff')) < 1e-12);
});

test('the button colour is the own button colour without alpha, else the accent', () => {
  const cases = [
    [{}, '#2b6a4f', '#ffffff'],
    [{ accent: '#fbecb8' }, '#fbecb8', '#2b2924'],
    [{ accent: 'teal' }, '#2b6a4f', '#ffffff'],
    [{ accent: '#123', buttonColor: 'rgba(255, 224, 138, 0.5)' }, '#ffe08a', '#2b2924'],
    [{ accent: '#1d4ed8', buttonColor: 'transparent' }, '#1d4ed8', '#ffffff'],
  ];
  for (const [settings, color, ink] of cases) {
    assert.equal(buttonColor(settings), color, JSON.stringify(settings));
    assert.equal(buttonInk(settings), ink, JSON.stringify(settings));
  }
});

test('the accent passes the hex check as trimmed or falls back', () => {
  assert.equal(readAccent({ accent: ' #ABC ' }), '#ABC');
  assert.equal(readAccent({ accent: 'rgb(1,2,3)' }), '#2b6a4f');
  assert.equal(readAccent(undefined), '#2b6a4f');
});

test('an overlay is light for "light" and for colours of brightness 128 or more', () => {
  const cases = [
    ['light', true], ['dark', false], ['#ffffff', true], ['#808080', true], ['#7f7f7f', false],
    ['rgb(0,0,0)', false], ['pink', false], [undefined, false],
  ];
  for (const [color, light] of cases) assert.equal(overlayIsLight(color), light, String(color));
});
