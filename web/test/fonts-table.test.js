import test from 'node:test';
import assert from 'node:assert/strict';
import {
  FONTS, FONT_PAIRS, FONT_FACES, EDITOR_FACE, SERIF_STACK, SANS_STACK, fontStack, fontHasItalic, fontSynthesis,
  currentPair, facesOf, effectiveTextFont, textFontClassId, navNameFont,
} from '../render/fonts.js';

test('sixteen fonts in menu order; Oswald and Cinzel serve headings only', () => {
  assert.deepEqual(FONTS.map((f) => f.id), [
    'georgia', 'fraunces', 'newsreader', 'cormorant', 'playfair', 'gelasio', 'figtree', 'inter', 'mulish',
    'archivo', 'roboto', 'opensans', 'montserrat', 'poppins', 'oswald', 'cinzel',
  ]);
  assert.deepEqual(FONTS.filter((f) => f.kind === 'headings').map((f) => f.id), ['oswald', 'cinzel']);
  assert.deepEqual(FONTS.filter((f) => f.navNameSize).map((f) => [f.id, f.navNameSize]), [['cormorant', '1.6rem']]);
});

test('six pairs with their fonts and what they suit', () => {
  assert.deepEqual(FONT_PAIRS.map((p) => [p.id, p.heading, p.body]), [
    ['classic', 'georgia', 'georgia'], ['warm', 'fraunces', 'figtree'], ['clean', 'figtree', 'figtree'],
    ['soft', 'cormorant', 'mulish'], ['sturdy', 'archivo', 'inter'], ['professional', 'newsreader', 'inter'],
  ]);
  assert.equal(FONT_PAIRS[1].suits, 'Cafés, bakeries, restaurants');
});

test('thirty-two faces: normal then italic, Poppins in single weights, no italic for Oswald and Cinzel', () => {
  assert.equal(FONT_FACES.length, 32);
  assert.deepEqual(facesOf('fraunces').map((f) => [f.key, f.family, f.style, f.weights]), [
    ['fraunces', 'CW Fraunces', 'normal', [400, 700]], ['fraunces-i', 'CW Fraunces', 'italic', [400, 700]],
  ]);
  assert.deepEqual(facesOf('poppins').map((f) => [f.key, f.style, f.weights.join(' ')]), [
    ['poppins-400', 'normal', '400 400'], ['poppins-600', 'normal', '600 600'], ['poppins-700', 'normal', '700 700'],
    ['poppins-400i', 'italic', '400 400'], ['poppins-600i', 'italic', '600 600'], ['poppins-700i', 'italic', '700 700'],
  ]);
  assert.deepEqual(facesOf('oswald').map((f) => f.key), ['oswald']);
  assert.deepEqual(facesOf('georgia'), []);
  assert.equal(new Set(FONT_FACES.map((f) => f.key)).size, 32);
  assert.deepEqual([...new Set(FONT_FACES.map((f) => f.family))], [
    'CW Fraunces', 'CW Newsreader', 'CW Cormorant', 'CW Playfair', 'CW Gelasio', 'CW Figtree', 'CW Inter', 'CW Mulish',
    'CW Archivo', 'CW Roboto', 'CW Open Sans', 'CW Montserrat', 'CW Poppins', 'CW Oswald', 'CW Cinzel',
  ]);
  assert.deepEqual([EDITOR_FACE.family, EDITOR_FACE.weights], ['CW Science Gothic', [600, 600]]);
});

test('font stacks put the face family before its fallback; unknown ids count as Georgia', () => {
  const cases = [
    ['georgia', SERIF_STACK],
    ['nonsense', SERIF_STACK],
    [undefined, SERIF_STACK],
    ['opensans', '"CW Open Sans", Arial, "Helvetica Neue", sans-serif'],
    ['cinzel', '"CW Cinzel", Georgia, "Times New Roman", serif'],
    ['oswald', `"CW Oswald", ${SANS_STACK}`],
  ];
  for (const [id, stack] of cases) assert.equal(fontStack(id), stack, String(id));
  assert.equal(SERIF_STACK, 'Georgia, "Times New Roman", serif');
  assert.equal(SANS_STACK, 'Arial, "Helvetica Neue", sans-serif');
});

test('only fonts without italic faces stop the browser slanting them', () => {
  for (const id of ['georgia', 'fraunces', 'poppins', 'inter']) {
    assert.equal(fontHasItalic(id), true, id);
    assert.equal(fontSynthesis(id), '', id);
  }
  for (const id of ['oswald', 'cinzel']) assert.equal(fontSynthesis(id), 'font-synthesis:weight;', id);
});

test('the current pair is recognised from the fonts, also from an older pair id', () => {
  const cases = [
    [{}, 'classic'],
    [{ fonts: 'soft' }, 'soft'],
    [{ fonts: { heading: 'fraunces', body: 'figtree' } }, 'warm'],
    [{ fonts: { heading: 'fraunces', body: 'inter' } }, null],
    [{ fonts: { heading: 'cinzel', body: 'cinzel' } }, null],
    [{ fonts: 'plaid' }, 'classic'],
  ];
  for (const [settings, pair] of cases) assert.equal(currentPair(settings)?.id ?? null, pair, JSON.stringify(settings));
});

test('a text is set in its own font, unless a headings-only font is picked for body text', () => {
  const warm = { fonts: 'warm' };
  const cases = [
    [{ text: 'x', font: 'oswald' }, 'figtree', null],
    [{ variant: 'heading', font: 'oswald' }, 'oswald', 'oswald'],
    [{ variant: 'subheading' }, 'fraunces', null],
    [{ font: 'figtree' }, 'figtree', null],
    [{ font: 'poppins' }, 'poppins', 'poppins'],
    [{ font: 'nope' }, 'figtree', null],
  ];
  for (const [props, font, classId] of cases) {
    assert.equal(effectiveTextFont(props, warm), font, JSON.stringify(props));
    assert.equal(textFontClassId(props, warm), classId, JSON.stringify(props));
  }
});

test('the menu name takes its own font, else the heading font', () => {
  assert.equal(navNameFont({ fonts: 'soft' }), 'cormorant');
  assert.equal(navNameFont({ fonts: 'soft', nav: { nameFont: 'poppins' } }), 'poppins');
  assert.equal(navNameFont({ fonts: 'soft', nav: { nameFont: 'nope' } }), 'cormorant');
});
