import test from 'node:test';
import assert from 'node:assert/strict';
import './support/dom.js';
import { fontsUsed, fontRules, fontSection, subsetsNeeded, canvasFontFaces, editorFontFace } from '../render/fonts.js';

const text = (id, props) => ({ id, type: 'text', colSpan: 12, props });
const button = (id, props) => ({ id, type: 'button', colSpan: 4, props });

// A one-page site whose only section holds the given elements, one row each.
function site(settings, ...elements) {
  return {
    formatVersion: 2,
    site: {
      settings: { accent: '#2b6a4f', nav: { enabled: false, sticky: true }, ...settings },
      pages: [{ id: 'home', name: 'Home', sections: [{ id: 'sec-1', rows: elements.map((el, i) => ({ id: `row-${i}`, elements: [el] })) }] }],
    },
  };
}

const heading = text('el-h', { variant: 'heading', text: 'Fresh bread' });
const body = text('el-b', { text: 'Open <strong>daily</strong>' });

// The @font-face rules of a section as "family style" lines, one per face and subset.
const faces = (css) => [...css.matchAll(/@font-face\{font-family:"([^"]+)";.*?font-style:(\w+);/g)].map((m) => `${m[1]} ${m[2]}`);

test('a Classic site with no own fonts writes no font section at all', () => {
  assert.equal(fontSection(site({}, heading, body, button('el-1', { text: 'Go' }))), '');
  assert.equal(fontSection(site({ fonts: 'classic', buttonFont: 'georgia' }, heading, body)), '');
});

test('Warm writes the normal faces only, until an em in body text adds Figtree italic', () => {
  const plain = fontSection(site({ fonts: { heading: 'fraunces', body: 'figtree' } }, heading, body));
  assert.deepEqual(faces(plain), ['CW Fraunces normal', 'CW Figtree normal']);
  assert.match(plain, /^\/\* Fonts: Fraunces, Figtree\. SIL Open Font License 1\.1, https:\/\/openfontlicense\.org \*\/\n@font-face/);
  const italic = fontSection(site({ fonts: 'warm' }, heading, text('el-e', { text: 'Open <em>daily</em>' })));
  assert.deepEqual(faces(italic), ['CW Fraunces normal', 'CW Figtree normal', 'CW Figtree italic']);
});

test('italic faces follow the sanitised words, not the raw text', () => {
  const cases = [
    ['Open <i>daily</i>', true],
    ['Open <EM class="x">daily</EM>', true],
    ['Open <em></em>daily', false],
    ['Open <em><script>x</script></em>daily', false],
    ['Open &lt;em&gt;daily', false],
  ];
  for (const [words, italic] of cases) {
    const css = fontSection(site({ fonts: 'clean' }, text('el-e', { text: words })));
    assert.equal(faces(css).includes('CW Figtree italic'), italic, words);
  }
});

test('every face rule carries its data, weights, style, swap and range', () => {
  const css = fontSection(site({ fonts: 'clean' }, body));
  const rule = css.split('\n')[1];
  assert.match(rule, /^@font-face\{font-family:"CW Figtree";src:url\(data:font\/woff2;base64,d09GMg[A-Za-z0-9+/=]+\) format\("woff2"\);font-weight:400 700;font-style:normal;font-display:swap;unicode-range:U\+0000-00FF,[^;]+;\}$/);
  const poppins = fontSection(site({ fonts: { heading: 'georgia', body: 'poppins' } }, text('x', { text: '<em>a</em>' })));
  assert.deepEqual(poppins.match(/font-weight:[^;]+;font-style:\w+/g), [
    'font-weight:400 400;font-style:normal', 'font-weight:600 600;font-style:normal', 'font-weight:700 700;font-style:normal',
    'font-weight:400 400;font-style:italic', 'font-weight:600 600;font-style:italic', 'font-weight:700 700;font-style:italic',
  ]);
});

test('Oswald picked for body text gets no rule and no face', () => {
  const doc = site({ fonts: 'warm' }, body, text('el-o', { text: 'Hello', font: 'oswald' }));
  const css = fontSection(doc);
  assert.doesNotMatch(css, /Oswald|font-oswald/);
  assert.deepEqual(fontsUsed(doc), [['figtree', false]]);
});

test('headings-only fonts in headings are kept upright', () => {
  const rules = fontRules(site({ fonts: { heading: 'cinzel', body: 'inter' } }, heading));
  assert.match(rules, /^\.cw-site\{font-family:"CW Inter", Arial, "Helvetica Neue", sans-serif;\}\n/);
  assert.match(rules, /\.cw-el-text\.variant-heading,\.cw-el-text\.variant-subheading,\.cw-nav-name\{font-family:"CW Cinzel", Georgia, "Times New Roman", serif;font-synthesis:weight;\}\n/);
  const own = fontRules(site({ fonts: 'warm' }, text('el-o', { variant: 'heading', text: 'Hi', font: 'oswald' })));
  assert.match(own, /\.cw-el-text\.font-oswald\{font-family:"CW Oswald", Arial, "Helvetica Neue", sans-serif;font-synthesis:weight;\}\n/);
});

test('a stored pair id "soft" reads as Cormorant Garamond headings and Mulish body text', () => {
  const doc = site({ fonts: 'soft' }, heading, body);
  assert.deepEqual(fontsUsed(doc), [['cormorant', false], ['mulish', false]]);
  assert.match(fontSection(doc), /^\/\* Fonts: Cormorant Garamond, Mulish\./);
});

test('the Cormorant name size rule is written only while the menu bar is on', () => {
  const nameSize = '.cw-nav-name{font-size:1.6rem;}\n';
  assert.ok(fontRules(site({ fonts: 'soft', nav: { enabled: true } }, heading)).includes(nameSize));
  assert.ok(!fontRules(site({ fonts: 'soft', nav: { enabled: false } }, heading)).includes(nameSize));
  assert.ok(fontRules(site({ nav: { enabled: true, nameFont: 'cormorant' } })).includes(nameSize));
});

test('font rules come in their fixed order, with the menu-bar rules in their place', () => {
  const doc = site({
    fonts: { heading: 'fraunces', body: 'inter' }, buttonFont: 'oswald', siteName: 'Luna',
    nav: { enabled: true, nameFont: 'cormorant', linkFont: 'roboto' },
  }, heading, text('a', { text: 'x', font: 'poppins' }), text('b', { text: 'y', font: 'gelasio' }), text('c', { text: 'z', font: 'inter' }),
  button('el-btn', { text: 'Call' }));
  assert.equal(fontRules(doc, '/* bar */\n'), [
    '.cw-site{font-family:"CW Inter", Arial, "Helvetica Neue", sans-serif;}',
    '.cw-el-text.variant-heading,.cw-el-text.variant-subheading,.cw-nav-name{font-family:"CW Fraunces", Georgia, "Times New Roman", serif;}',
    '.cw-el-text.font-gelasio{font-family:"CW Gelasio", Georgia, "Times New Roman", serif;}',
    '.cw-el-text.font-poppins{font-family:"CW Poppins", Arial, "Helvetica Neue", sans-serif;}',
    '.cw-nav-name{font-family:"CW Cormorant", Georgia, "Times New Roman", serif;}',
    '.cw-nav-links,.cw-menu-btn{font-family:"CW Roboto", Arial, "Helvetica Neue", sans-serif;}',
    '.cw-nav-name{font-size:1.6rem;}',
    '/* bar */',
    '.cw-btn{font-family:"CW Oswald", Arial, "Helvetica Neue", sans-serif;font-synthesis:weight;}',
    '',
  ].join('\n'));
  assert.deepEqual(fontsUsed(doc).map(([id]) => id), ['fraunces', 'cormorant', 'gelasio', 'inter', 'roboto', 'poppins', 'oswald']);
});

test('menu-bar rules alone make a section without a licence comment', () => {
  assert.equal(fontSection(site({}, heading), '.cw-nav-name{font-weight:400;}\n'), '.cw-nav-name{font-weight:400;}\n');
});

test('fonts used: menu, button and look fonts count only where they show', () => {
  const cases = [
    [{ nav: { enabled: true, nameFont: 'playfair', linkFont: 'archivo' }, siteName: 'Luna' }, [], ['playfair', 'archivo']],
    [{ nav: { enabled: true, nameFont: 'playfair' }, siteName: '  ' }, [], []],
    [{ nav: { enabled: false, nameFont: 'playfair', linkFont: 'archivo' }, siteName: 'Luna' }, [], []],
    [{ nav: { enabled: true, linkFont: 'cinzel' } }, [], []],
    [{ buttonFont: 'montserrat' }, [], []],
    [{ buttonFont: 'montserrat' }, [button('b', { text: 'Go' })], ['montserrat']],
    [{ buttonFont: 'montserrat', nav: { enabled: true, button: { show: true, text: 'Call us' } } }, [], ['montserrat']],
    [{}, [button('b', { text: 'Go', more: [{ text: 'Two', look: { font: 'newsreader' } }] })], ['newsreader']],
  ];
  for (const [settings, elements, fonts] of cases) {
    assert.deepEqual(fontsUsed(site(settings, ...elements)).map(([id]) => id), fonts, JSON.stringify(settings));
  }
});

test('a font entered twice needs italic when any entry does', () => {
  const doc = site({ fonts: 'clean' }, text('a', { text: 'plain' }), text('b', { variant: 'heading', text: '<em>slanted</em>' }));
  assert.deepEqual(fontsUsed(doc), [['figtree', true]]);
});

test('cards count: their texts and buttons are fonts the site uses', () => {
  const card = { id: 'card', type: 'card', props: { children: [text('t', { text: '<em>x</em>', font: 'roboto' })] } };
  assert.deepEqual(fontsUsed(site({}, card)), [['roboto', true]]);
});

test('the latin-ext, greek and cyrillic subsets ship only when the words need them', () => {
  const cases = [
    [[body], ['latin']],
    [[text('a', { text: 'Café, Straße, naïve — 5 €' })], ['latin']],
    [[text('a', { text: 'Győr' })], ['latin', 'latin-ext']],
    [[button('b', { text: 'Zadzwoń' })], ['latin', 'latin-ext']],
    [[text('a', { text: 'Ελληνικά' })], ['latin', 'greek']],
    [[text('a', { text: 'Українська' })], ['latin', 'cyrillic']],
    [[text('a', { text: 'Русский, Ελληνικά, Kőbánya' })], ['latin', 'latin-ext', 'greek', 'cyrillic']],
  ];
  for (const [elements, subsets] of cases) assert.deepEqual(subsetsNeeded(site({}, ...elements)), subsets);
  assert.deepEqual(subsetsNeeded(site({ siteName: 'Čajovna' })), ['latin', 'latin-ext']);
  const css = fontSection(site({ fonts: 'clean' }, text('a', { text: 'Kőbánya' })));
  assert.deepEqual(faces(css), ['CW Figtree normal', 'CW Figtree normal']);
  assert.match(css, /unicode-range:U\+0100-02BA,/);
  // A font without a greek file ships what it has; the letters fall back to the next font of the stack.
  assert.deepEqual(faces(fontSection(site({ fonts: 'clean' }, text('a', { text: 'Καλημέρα' })))), ['CW Figtree normal']);
  assert.deepEqual(faces(fontSection(site({ fonts: { heading: 'inter', body: 'inter' } }, text('a', { text: 'Καλημέρα' })))),
    ['CW Inter normal', 'CW Inter normal']);
});

test('the canvas loads every face with every subset it has, and the editor its own face', () => {
  assert.equal(faces(canvasFontFaces()).length, 85);
  assert.match(canvasFontFaces(), /font-family:"CW Inter";src:[^}]*unicode-range:U\+0370-0377,/);
  assert.deepEqual(faces(editorFontFace()), ['CW Science Gothic normal', 'CW Science Gothic normal']);
  assert.match(editorFontFace(), /font-weight:600 600;/);
});
