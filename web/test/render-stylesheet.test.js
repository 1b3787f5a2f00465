import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { canvasStyleRules, siteStyleSheet } from '../render/index.js';
import { canvasFontFaces } from '../render/fonts/section.js';
import { baseCss } from '../render/site-css.js';
import { siteCssModule } from '../render/make-site-css.mjs';

const siteCss = readFileSync(new URL('../render/site.css', import.meta.url), 'utf8');
const png = 'data:image/png;base64,iVBORw0KGgo=';

// Split the base text into its rules: [media query or '', selector, declarations].
function rulesOf(css) {
  const rules = [];
  const pattern = /@media ([^{]+)\{((?:[^{}]+\{[^{}]*\})*)\}|([^{}@]+)\{([^{}]*)\}/g;
  for (const [, media, inner, selector, body] of css.matchAll(pattern)) {
    if (media) for (const [, s, b] of inner.matchAll(/([^{}]+)\{([^{}]*)\}/g)) rules.push([media, s, b]);
    else rules.push(['', selector, body]);
  }
  return rules;
}

// Write rules back as text, consecutive rules of one media query in one block.
function rebuild(rules) {
  let css = '';
  rules.forEach(([media, selector, body], i) => {
    if (media && rules[i - 1]?.[0] !== media) css += `@media ${media}{`;
    css += `${selector}{${body}}`;
    if (media && rules[i + 1]?.[0] !== media) css += '}';
  });
  return css;
}

test('site.css is one line without comments, and site-css.js is generated from it', () => {
  assert.equal(siteCss.trim().split('\n').length, 1);
  assert.ok(!siteCss.includes('/*'));
  assert.equal(readFileSync(new URL('../render/site-css.js', import.meta.url), 'utf8'), siteCssModule(siteCss),
    'run node render/make-site-css.mjs after changing site.css');
  assert.equal(baseCss, siteCss.trim());
});

test('the base text holds every rule, in order, with no final ";" in a rule', () => {
  const rules = rulesOf(baseCss);
  assert.equal(rebuild(rules), baseCss, 'the rules make up the whole text');
  assert.equal(rules.length, 180);
  assert.ok(rules.every(([, , body]) => !body.endsWith(';')));
  assert.deepEqual(rules[0], ['', 'body,html', 'margin:0;padding:0']);
  assert.deepEqual(rules[1], ['', '.cw-site', 'font-family:Georgia,"Times New Roman",serif;color:#2b2924;line-height:1.5;--cw-content-w:70rem;overflow-wrap:anywhere']);
  assert.deepEqual(rules[2], ['', 'body>.cw-site,body>.cw-site>footer,body>.cw-site>main', 'display:flex;flex-direction:column']);
  assert.deepEqual(rules.at(-1), ['(max-width:600px)', '.cw-el-spacer.h-large', 'height:2rem']);
  const find = (selector, media = '') => rules.findIndex(([m, s]) => s === selector && m === media);
  assert.deepEqual(rules[find('.cw-btn.style-link::after')],
    ['', '.cw-btn.style-link::after', 'content:"\\2192";display:inline-block;margin-left:.45em;transition:transform .15s ease']);
  assert.deepEqual(rules[find('html:has(>body>.cw-site)', '(prefers-reduced-motion:no-preference)')][2], 'scroll-behavior:smooth');
  assert.ok(find('.cw-nav-links a', '(max-width:600px)') > find('.cw-section', ''), 'the phone menu follows the menu bar rules');
  assert.equal(rules.filter(([m]) => m === '(prefers-reduced-motion:reduce)').length, 4);
  assert.equal(rules.filter(([m]) => m === '(max-width:600px)').length, 18 + 19);
});

const site = (settings = {}, sections = []) => ({ site: { settings, pages: [{ id: 'home', name: 'Home', sections }] } });
const rowOf = (...elements) => ({ id: 'sec-1', rows: [{ id: 'row-1', elements }] });
const image = (props) => ({ id: `el-${Math.random()}`, type: 'image', props: { src: png, ...props } });
const text = (words, props = {}) => ({ id: 'el-t', type: 'text', props: { text: words, ...props } });
const generated = (doc) => siteStyleSheet(doc).slice(baseCss.length + 1);

test('a plain site gets exactly the base text and one line break', () => {
  const plain = site({ accent: '#1d4ed8', fonts: { heading: 'georgia', body: 'georgia' }, buttonShape: 'rounded', buttonSize: 'normal', buttonOutline: 'medium', linkUnderline: 'always' },
    [rowOf(image({}), image({ corners: 'rounded', shape: 'auto' }), text('<a href="#x" data-line="sometimes">x</a>'), { id: 'b', type: 'button', props: { text: 'Go' } })]);
  assert.equal(siteStyleSheet(plain), baseCss + '\n');
  assert.equal(siteStyleSheet({}), baseCss + '\n');
});

test('button shape, size and outline rules', () => {
  const cases = [
    [{ buttonShape: 'pill' }, '.cw-btn{border-radius:999px;}\n'],
    [{ buttonShape: 'square', buttonSize: 'small' },
      '.cw-btn{border-radius:0;}\n.cw-btn{font-size:.95rem;line-height:1.5;padding:.75rem 1.4rem;}\n'],
    [{ buttonSize: 'xlarge', buttonOutline: 'thin' },
      '.cw-btn{font-size:1.5rem;line-height:1.2;padding:.5625rem 2.21rem;}\n.cw-btn{border-width:2px;}\n'],
    [{ buttonShape: 'oval', buttonSize: 'huge', buttonOutline: 'thick' }, '.cw-btn{border-width:4px;}\n'],
  ];
  for (const [settings, expected] of cases) assert.equal(generated(site(settings)), expected, JSON.stringify(settings));
});

test('picture rules: each corner and shape in use once; a round picture counts as automatic', () => {
  const css = generated(site({}, [rowOf(image({ corners: 'circle' }), image({ corners: 'circle', shape: 'wide' }), image({ shape: 'wide', fit: 'contain' }))]));
  assert.equal(css,
    '.cw-row .cw-el-image.corners-circle img,.cw-row .cw-el-image.corners-circle .placeholder{width:14rem; max-width:100%; height:auto;'
    + ' min-height:0; aspect-ratio:1/1; border-radius:50%; margin-left:auto; margin-right:auto;}\n'
    + '.cw-row .cw-el-image.corners-circle img{object-fit:cover; background:none;}\n'
    + '.cw-row .cw-el-image.shape-wide img,.cw-row .cw-el-image.shape-wide .placeholder{height:auto; min-height:0; aspect-ratio:16/9; box-sizing:border-box;}\n');
  const roundWide = generated(site({}, [rowOf(image({ corners: 'circle', shape: 'wide' }))]));
  assert.ok(!roundWide.includes('shape-wide'));
  const inCard = { id: 'c', type: 'card', props: { children: [image({ corners: 'square', shape: 'original' }), image({ shape: 'portrait' })] } };
  assert.equal(generated(site({}, [rowOf(inCard)])),
    '.cw-row .cw-el-image.corners-square img,.cw-row .cw-el-image.corners-square .placeholder{border-radius:0;}\n'
    + '.cw-row .cw-el-image.shape-original img{height:auto; min-height:0;}\n'
    + '.cw-row .cw-el-image.shape-original .placeholder{height:auto; min-height:0; aspect-ratio:3/2; box-sizing:border-box;}\n'
    + '.cw-row .cw-el-image.shape-portrait img,.cw-row .cw-el-image.shape-portrait .placeholder{height:auto; min-height:0; aspect-ratio:2/3; box-sizing:border-box;}\n');
});

test('link colours and underlines of text', () => {
  const light = '.cw-section.tone-light .cw-el-text a,.cw-el-card.tone-light .cw-el-text a';
  const cases = [
    [{ linkColorDark: '#FFE08A' }, `${light}{color:#ffe08a;text-decoration-color:currentColor;}\n`],
    [{ linkColor: '#8F3B2D' }, `.cw-el-text a{color:#8f3b2d;}\n${light}{color:#ffffff;text-decoration-color:currentColor;}\n`],
    [{ linkColor: 'none', linkColorDark: '' }, ''],
    [{ linkUnderline: 'never' }, '.cw-el-text a{text-decoration-line:none;}\n'],
    [{ linkUnderline: 'hover' },
      '.cw-el-text a{text-decoration-line:none;}\n.cw-el-text a:hover,.cw-el-text a:focus-visible{text-decoration-line:underline;}\n'],
    [{ linkUnderline: 'hoveroff' }, '.cw-el-text a:hover{text-decoration-line:none;}\n'],
  ];
  for (const [settings, expected] of cases) assert.equal(generated(site(settings)), expected, JSON.stringify(settings));
});

test('single-link underlines: the modes found, in a fixed order; unknown modes add nothing', () => {
  const words = '<a href="#a" data-line="hoveroff">a</a> <a href="#b" data-line="always">b</a> <a href="#c" data-line="wavy">c</a>';
  const s = (mode) => `.cw-el-text a[data-line="${mode}"]`;
  assert.equal(generated(site({}, [rowOf(text(words), { id: 'c', type: 'card', props: { children: [text('<a href="#d" data-line="hover">d</a>')] } })])),
    `${s('always')}{text-decoration-line:underline!important;}\n`
    + `${s('hover')}{text-decoration-line:none!important;}\n${s('hover')}:hover,${s('hover')}:focus-visible{text-decoration-line:underline!important;}\n`
    + `${s('hoveroff')}{text-decoration-line:underline!important;}\n${s('hoveroff')}:hover{text-decoration-line:none!important;}\n`);
  assert.equal(generated(site({}, [rowOf(text('<span data-line="never">x</span>'))])), '');
});

test('the generated parts come in order: fonts with the menu-bar rules, buttons, pictures, links', () => {
  const doc = site({
    siteName: 'Luna', fonts: { heading: 'cormorant', body: 'figtree' }, buttonFont: 'oswald', buttonShape: 'pill',
    linkUnderline: 'never', nav: { enabled: true, nameSize: 'large' },
  }, [rowOf(image({ corners: 'square' }), text('<a href="#x" data-line="always">x</a>'), { id: 'b', type: 'button', props: { text: 'Go' } })]);
  const css = generated(doc);
  const order = [
    '/* Fonts: Cormorant Garamond, Figtree, Oswald. SIL Open Font License 1.1, ',
    '@font-face{font-family:"CW Cormorant"',
    '.cw-site{font-family:"CW Figtree"',
    '.cw-nav-name{font-size:1.6rem;}\n',
    '.cw-nav-name{font-size:1.97rem;}\n@media (max-width:600px){\n.cw-nav-name{font-size:1.6rem;}\n}\n',
    '.cw-btn{font-family:"CW Oswald", Arial, "Helvetica Neue", sans-serif;font-synthesis:weight;}\n',
    '.cw-btn{border-radius:999px;}\n',
    '.cw-row .cw-el-image.corners-square img',
    '.cw-el-text a{text-decoration-line:none;}\n',
    '.cw-el-text a[data-line="always"]{',
  ];
  const positions = order.map((piece) => css.indexOf(piece));
  assert.ok(positions.every((p) => p >= 0), `all parts present: ${positions}`);
  assert.deepEqual([...positions].sort((a, b) => a - b), positions);
  assert.ok(css.endsWith('\n'));
});

test('canvas rules: faces for every font, scoped font rules and scoped site rules', () => {
  const doc = site({
    siteName: 'Luna', fonts: { heading: 'cinzel', body: 'inter' }, buttonFont: 'poppins', buttonSize: 'small', buttonOutline: 'thick',
    buttonShape: 'square', linkColor: '#8f3b2d', nav: { enabled: true, linkFont: 'mulish', linkSize: 'small', linkColor: 'accent' },
  }, [rowOf(image({ corners: 'circle' }), text('x', { font: 'fraunces' }), { id: 'b', type: 'button', props: { text: 'Go' } })]);
  const { fontRules, shapeRules } = canvasStyleRules(doc);
  const fontFaces = canvasFontFaces();
  assert.ok(fontFaces.includes('font-family:"CW Oswald"') && fontFaces.includes('font-family:"CW Poppins"'));
  assert.equal(fontRules,
    '#canvas.cw-site{font-family:"CW Inter", Arial, "Helvetica Neue", sans-serif;}\n'
    + '#canvas .cw-el-text.variant-heading,#canvas .cw-el-text.variant-subheading,#canvas .cw-nav-name{font-family:"CW Cinzel", Georgia, "Times New Roman", serif;font-synthesis:weight;}\n'
    + '#canvas .cw-el-text.font-fraunces{font-family:"CW Fraunces", Georgia, "Times New Roman", serif;}\n'
    + '#canvas .cw-nav-links,#canvas .cw-menu-btn{font-family:"CW Mulish", Arial, "Helvetica Neue", sans-serif;}\n'
    + '#canvas .cw-nav-links a{font-size:.95rem;}\n@media (max-width:600px){\n#canvas .cw-nav-links a{font-size:.9rem;}\n}\n'
    + '#canvas .cw-nav-links a,.cw-nav.has-menu-btn .cw-menu-btn{color:#2b6a4f;}\n'
    + '#canvas .cw-btn{font-family:"CW Poppins", Arial, "Helvetica Neue", sans-serif;}\n');
  assert.ok(shapeRules.startsWith('#canvas .cw-btn{border-radius:0;}\n#canvas .cw-btn{font-size:.95rem;line-height:1.5;padding:.75rem 1.4rem;}\n'
    + '#canvas .cw-btn{border-width:4px;}\n'
    + '#canvas .cw-row .cw-el-image.corners-circle img,#canvas .cw-row .cw-el-image.corners-circle .placeholder{'));
  assert.ok(shapeRules.includes('#canvas .cw-el-text a{color:#8f3b2d;}\n#canvas .cw-section.tone-light .cw-el-text a,#canvas .cw-el-card.tone-light .cw-el-text a{'));
  assert.ok(!/(^|[,}\n])\.cw-btn/.test(shapeRules), 'no button rule reaches the editor');
});

test('the style sheet is the same text every time', () => {
  const doc = site({ fonts: 'warm', buttonShape: 'pill' }, [rowOf(image({ shape: 'square' }), text('<em>x</em>'))]);
  assert.equal(siteStyleSheet(doc), siteStyleSheet(structuredClone(doc)));
});
