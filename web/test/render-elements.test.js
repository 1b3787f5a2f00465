import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { renderContext } from '../render/context.js';
import { renderElement } from '../render/element.js';

const png = 'data:image/png;base64,iVBORw0KGgo=';

// A two-page site: the home page holds sec-x, the About page sec-b.
function siteWith(settings = {}) {
  return {
    site: {
      settings,
      pages: [
        { id: 'home', name: 'Home', sections: [{ id: 'sec-x', rows: [] }] },
        { id: 'pg-about', name: 'About', sections: [{ id: 'sec-b', rows: [] }] },
      ],
    },
  };
}

function draw(element, { settings, onPage = 0, inCard = false, ...options } = {}) {
  const doc = siteWith(settings);
  return renderElement(element, renderContext(doc, doc.site.pages[onPage], options), inCard);
}

const editing = (extra = {}) => ({ editing: true, ...extra });

test('text: tag, classes and style follow variant, alignment, size, width and colour', () => {
  const cases = [
    [{ text: 'Hi' }, '<div class="cw-el-text variant-body align-left" style="grid-column:span 12"><p>Hi</p></div>'],
    [{ text: 'Hi', variant: 'heading', align: 'justify', textSize: 'xlarge' },
      '<div class="cw-el-text variant-heading align-left ts-xlarge" style="grid-column:span 12"><h1>Hi</h1></div>'],
    [{ text: 'Hi', variant: 'subheading', align: 'center', textWidth: 'narrow', color: '#ABCDEF80' },
      '<div class="cw-el-text variant-subheading align-center tw-narrow" style="grid-column:span 12;color:#abcdef80"><h2>Hi</h2></div>'],
    [{ text: 'Hi', align: 'justify', textSize: 'xsmall', color: 'red' },
      '<div class="cw-el-text variant-body align-justify ts-xsmall" style="grid-column:span 12"><p>Hi</p></div>'],
  ];
  for (const [props, expected] of cases) assert.equal(draw({ id: 'el-1', type: 'text', props }), expected);
});

test('text: an own font gets a class only when it differs from the site font of its role', () => {
  const settings = { fonts: { heading: 'fraunces', body: 'figtree' } };
  const cases = [
    [{ variant: 'heading', font: 'fraunces' }, ''],
    [{ variant: 'heading', font: 'cinzel' }, ' font-cinzel'],
    [{ font: 'oswald' }, ''],
    [{ font: 'inter' }, ' font-inter'],
  ];
  for (const [props, cls] of cases) {
    const html = draw({ id: 'el-1', type: 'text', props: { text: 'x', ...props } }, { settings });
    assert.match(html, new RegExp(`^<div class="cw-el-text variant-\\w+ align-left${cls}"`), JSON.stringify(props));
  }
});

test('text: a heading flattens its list into lines, body text flows in cw-text-flow', () => {
  const list = 'Intro<ul><li>A</li><li>B<br></li></ul>';
  assert.match(draw({ id: 'el-1', type: 'text', props: { text: list, variant: 'heading' } }), /<h1>Intro<br>A<br>B<\/h1>/);
  assert.match(draw({ id: 'el-1', type: 'text', props: { text: list } }),
    /<div class="cw-text-flow">Intro<ul><li>A<\/li><li>B<\/li><\/ul><\/div><\/div>$/);
});

test('text: exported links to pages and sections resolve; a coloured page link keeps its look', () => {
  const words = '<a href="#sec-x">x</a> <a href="page:pg-about" data-color="#8f3b2d" style="color:#8f3b2d">About</a>'
    + ' <a href="page:pg-gone" data-weight="bold" style="font-weight:bold">gone</a> <a href="https://a.example/?q=1&amp;r=2">w</a>';
  const element = { id: 'el-1', type: 'text', props: { text: words } };
  const onAbout = draw(element, { onPage: 1 });
  assert.ok(onAbout.includes('<a href="index.html#sec-x">x</a>'));
  assert.ok(onAbout.includes('<a href="about.html" data-color="#8f3b2d" style="color:#8f3b2d">About</a>'));
  assert.ok(onAbout.includes('<a data-weight="bold" style="font-weight:bold">gone</a>'));
  assert.ok(onAbout.includes('<a href="https://a.example/?q=1&amp;r=2">w</a>'));
  assert.ok(draw(element).includes('<a href="#sec-x">x</a>'), 'a section on the page itself stays #sec-x');
  assert.ok(draw(element, editing()).includes('<a href="page:pg-about"'), 'the canvas keeps stored links');
});

test('text: words pass the sanitiser', () => {
  const html = draw({ id: 'el-1', type: 'text', props: { text: '<script>alert(1)</script><b onclick="x">Hi</b><a href="javascript:x">y</a>' } });
  assert.equal(html, '<div class="cw-el-text variant-body align-left" style="grid-column:span 12"><p><strong>Hi</strong>y</p></div>');
});

test('image: classes follow corners, fit and shape; a circle always covers and is automatic', () => {
  const cases = [
    [{ src: png }, 'cw-el-image fit-cover'],
    [{ src: png, fit: 'contain', shape: 'wide', corners: 'square' }, 'cw-el-image fit-contain corners-square shape-wide'],
    [{ src: png, fit: 'contain', shape: 'wide', corners: 'circle' }, 'cw-el-image fit-cover corners-circle'],
  ];
  for (const [props, classes] of cases) {
    assert.ok(draw({ id: 'el-1', type: 'image', props }).startsWith(`<div class="${classes}" style="grid-column:span 12">`));
  }
});

test('image: the picture, its focal point when trimmed, and the placeholder words', () => {
  const image = (props) => ({ id: 'el-1', type: 'image', colSpan: 6, props });
  assert.equal(draw(image({ src: png, alt: 'A "cup"' })),
    `<div class="cw-el-image fit-cover" style="grid-column:span 6"><img src="${png}" alt="A &quot;cup&quot;" draggable="false"></div>`);
  assert.ok(draw(image({ src: png, shape: 'square', focal: 'left top' })).includes('style="object-position:left top" draggable'));
  assert.ok(!draw(image({ src: png, focal: 'left top' })).includes('object-position'), 'an untrimmed picture shows whole');
  assert.ok(draw(image({ src: png, corners: 'circle', focal: 'right bottom' })).includes('object-position:right bottom'));
  const placeholder = (props, options) => /<div class="placeholder">([^<]*)<\/div>/.exec(draw(image(props), options))[1];
  assert.equal(placeholder({ src: '', alt: 'Shop front' }), 'Shop front');
  assert.equal(placeholder({ src: 'https://example.com/a.png' }), 'Add a photo');
  assert.equal(placeholder({ src: 'data:image/bmp;base64,AA', alt: 'x' }, editing({ selection: { kind: 'element', id: 'el-1' } })),
    'Double-click to add a picture');
  assert.equal(placeholder({ alt: 'Shop front' }, editing()), 'Shop front');
});

test('image: a link wraps the exported picture only, with the new-tab rule', () => {
  const image = (props) => ({ id: 'el-1', type: 'image', props: { src: png, ...props } });
  assert.match(draw(image({ link: 'https://a.example', openInNewTab: true })),
    /<a class="cw-img-link" href="https:\/\/a.example" target="_blank" rel="noopener"><img /);
  assert.ok(!draw(image({ link: 'https://a.example', openInNewTab: 1 })).includes('target'), 'a picture needs exactly true');
  assert.ok(!draw(image({ link: 'page:pg-gone' })).includes('cw-img-link'));
  assert.ok(!draw(image({ link: 'page:pg-about' }), editing()).includes('cw-img-link'));
  assert.ok(draw(image({ link: 'page:pg-about' })).includes('<a class="cw-img-link" href="about.html">'));
});

test('image: the photo path hook turns a picture into its exported file', () => {
  const photos = new Map([[png, 'photos/abc.png']]);
  const html = draw({ id: 'el-1', type: 'image', props: { src: png } }, { photoPath: (src) => photos.get(src) ?? src });
  assert.ok(html.includes('<img src="photos/abc.png"'));
});

test('button: a page link whose page was deleted gives "#" and, on the canvas, cw-unset-link', () => {
  const button = { id: 'el-1', type: 'button', colSpan: 4, props: { text: 'Menu', link: 'page:pg-gone' } };
  assert.equal(draw(button),
    '<div class="cw-el-button align-left" style="grid-column:span 4"><a class="cw-btn style-primary" href="#">Menu</a></div>');
  assert.equal(draw(button, editing()),
    '<div class="cw-el-button align-left cw-unset-link" style="grid-column:span 4" data-el-id="el-1" draggable="true">'
    + '<a class="cw-btn style-primary" href="#">Menu</a></div>');
});

test('button: a group marks its unset and its picked buttons on the canvas only', () => {
  const group = {
    id: 'el-1', type: 'button',
    props: { text: 'A', link: '#sec-x', align: 'center', phoneFull: true, more: [{ text: 'B' }, { text: 'C', link: 'https://c.example' }, { text: 'D' }] },
  };
  const selected = { selection: { kind: 'element', id: 'el-1' } };
  const buttons = (html) => [...html.matchAll(/<a class="([^"]*)"/g)].map((m) => m[1]);
  assert.deepEqual(buttons(draw(group)), ['cw-btn style-primary', 'cw-btn style-primary', 'cw-btn style-primary']);
  assert.ok(draw(group).startsWith('<div class="cw-el-button align-center is-group phone-full"'));
  assert.deepEqual(buttons(draw(group, editing(selected))),
    ['cw-btn style-primary cw-btn-picked', 'cw-btn style-primary cw-unset-link', 'cw-btn style-primary']);
  assert.deepEqual(buttons(draw(group, editing({ ...selected, picked: { id: 'el-1', index: 7 } }))),
    ['cw-btn style-primary', 'cw-btn style-primary cw-unset-link', 'cw-btn style-primary cw-btn-picked']);
  assert.deepEqual(buttons(draw(group, editing({ picked: { id: 'el-1', index: 1 } }))),
    ['cw-btn style-primary', 'cw-btn style-primary cw-unset-link', 'cw-btn style-primary'], 'only a selected group shows its pick');
});

test('button: new tabs, contact icons and the escaped words', () => {
  const one = (props) => draw({ id: 'el-1', type: 'button', props: { text: 'Go <now>', ...props } });
  assert.ok(!one({ link: '#sec-x', openInNewTab: true }).includes('target'), '"#" links never open a tab');
  assert.ok(one({ link: 'https://a.example', openInNewTab: 1 }).includes('target="_blank" rel="noopener"'), 'buttons take any true value');
  assert.ok(one({ link: 'https://wa.me/3620', style: 'secondary' }).includes('class="cw-btn style-secondary" href="https://wa.me/3620" target="_blank"'));
  assert.match(one({ link: 'tel:+3612345678' }),
    /<svg class="cw-ico" viewBox="0 0 24 24" width="1.1em" height="1.1em" fill="currentColor" aria-hidden="true" focusable="false">.*<\/svg>Go &lt;now&gt;<\/a>/);
  assert.ok(!one({ link: 'tel:+3612345678', icon: false }).includes('cw-ico'));
  assert.ok(!one({ link: 'https://a.example' }).includes('cw-ico'));
});

test('button: an own look writes its style in a fixed order', () => {
  const look = (props) => /<a [^>]*style="([^"]*)">/.exec(draw({ id: 'el-1', type: 'button', props: { text: 'x', link: '#', ...props } }))?.[1];
  assert.equal(look({ look: { outline: 'thick', font: 'oswald', size: 'normal', shape: 'pill', color: '#FFE08A' }, style: 'secondary' }),
    '--cw-button:#ffe08a;--cw-btn-ink:#2b2924;border-radius:999px;font-size:1.2rem;line-height:1.2;padding:.7425rem 1.77rem;'
    + 'font-family:&quot;CW Oswald&quot;, Arial, &quot;Helvetica Neue&quot;, sans-serif;font-synthesis:weight;border-width:4px;');
  assert.equal(look({ style: 'link', look: { shape: 'square', outline: 'thin', size: 'xlarge' } }),
    'font-size:1.5rem;line-height:1.2;padding:.5625rem 2.21rem;');
  assert.equal(look({ look: { shape: 'oval', color: 'transparent', size: 'huge' } }), undefined);
});

test('spacer: classes and markers only', () => {
  assert.equal(draw({ id: 'el-1', type: 'spacer', colSpan: 4, props: { height: 'large', blockPlace: 'right' } }),
    '<div class="cw-el-spacer h-large"></div>');
  assert.equal(draw({ id: 'el-1', type: 'spacer' }, editing({ selection: { kind: 'element', id: 'el-1' } })),
    '<div class="cw-el-spacer h-medium" data-el-id="el-1" draggable="true" data-selected="true"></div>');
});

test('markers, the resize handle and the block place of a selected element', () => {
  const element = { id: 'el-1', type: 'text', colSpan: 4, props: { text: 'x', blockPlace: 'right' } };
  const selected = editing({ selection: { kind: 'element', id: 'el-1' }, drag: { kind: 'move-element', id: 'el-1' } });
  assert.equal(draw(element, selected),
    '<div class="bp-right cw-el-text variant-body align-left" style="grid-column:span 4 / -1" data-el-id="el-1" data-drag-self'
    + ' draggable="true" data-selected="true"><p>x</p><div class="cw-resize at-left" data-resize="el-1"></div></div>');
  assert.equal(draw(element, { ...selected, inCard: true }),
    '<div class="cw-el-text variant-body align-left" data-el-id="el-1" draggable="true" data-selected="true"><p>x</p></div>',
    'inside a card: no grid rule, no block place, no handle');
  assert.ok(draw({ ...element, props: { text: 'x', blockPlace: 'middle' } }).startsWith('<div class="bp-middle cw-el-text'));
  assert.ok(draw(element, editing({ lineBreak: 'el-1' })).includes('style="grid-column:1 / span 4"'));
  assert.ok(draw(element, { lineBreak: 'el-1' }).includes('style="grid-column:span 4 / -1"'), 'exported pages know no resize');
});

test('social element: the icon block in its own colour, or a hint on the canvas only', () => {
  const social = { id: 'el-1', type: 'social', props: { align: 'left', size: 'xlarge', color: '#8F3B2D' } };
  const withAddress = { social: { x: 'shop' } };
  assert.match(draw(social, { settings: withAddress }),
    /^<div class="cw-el-social align-left size-xlarge" style="grid-column:span 12"><div class="cw-social own-color" style="color:#8f3b2d"><a href="https:\/\/x.com\/shop"/);
  assert.equal(draw(social), '<div class="cw-el-social align-left size-xlarge" style="grid-column:span 12"></div>');
  assert.ok(draw(social, editing()).includes('<div class="cw-social-empty">Social icons. Click here to add your addresses.</div>'));
});

test('card: classes, background, children; a card inside a card is skipped', () => {
  const card = {
    id: 'el-c', type: 'card', colSpan: 6,
    props: {
      padding: 'xsmall', radius: 'round', place: 'right bottom', textTone: 'light',
      background: { type: 'color', value: '#2F5DE0' },
      children: [null, { id: 'el-t', type: 'text', colSpan: 4, props: { text: 'In', blockPlace: 'right' } }, { id: 'el-in', type: 'card' }],
    },
  };
  assert.equal(draw(card),
    '<div class="cw-el-card pad-xsmall corner-round place-x-right place-y-bottom tone-light" style="grid-column:span 6;background-color:#2F5DE0;">'
    + '<div class="cw-el-text variant-body align-left"><p>In</p></div></div>');
  assert.equal(draw({ id: 'el-c', type: 'card' }), '<div class="cw-el-card pad-medium corner-soft place-x-left place-y-top" style="grid-column:span 12;"></div>');
  assert.ok(draw({ id: 'el-c', type: 'card' }, editing()).includes('<div class="cw-card-empty">Drag things in here</div>'));
});

test('card: drop zones while an element that is not a card is dragged', () => {
  const card = { id: 'el-c', type: 'card', props: { children: [{ id: 'el-a', type: 'spacer' }, { id: 'el-b', type: 'spacer' }] } };
  const zones = (html) => [...html.matchAll(/<div class="cw-dz dz-card" data-zone-card="el-c" data-zone-index="(\d)"><\/div>/g)].map((m) => m[1]);
  assert.deepEqual(zones(draw(card, editing({ drag: { kind: 'palette-element', type: 'text' } }))), ['0', '1', '2']);
  assert.deepEqual(zones(draw(card, editing({ drag: { kind: 'palette-element', type: 'card' } }))), []);
  assert.deepEqual(zones(draw(card, editing({ drag: { kind: 'move-row', id: 'row-1' } }))), []);
  assert.deepEqual(zones(draw(card, { drag: { kind: 'palette-element', type: 'text' } })), [], 'exported pages have no zones');
  assert.ok(draw({ id: 'el-c', type: 'card' }, editing({ drag: { kind: 'move-element', id: 'el-z' } }))
    .includes('<div class="cw-card-empty cw-dz" data-zone-card="el-c" data-zone-index="0">Drop it here</div>'));
});

test('an element of another type, or without props, draws safely', () => {
  assert.equal(draw({ id: 'el-1', type: 'video' }), '');
  assert.equal(draw(null), '');
  assert.equal(draw({ id: 'el-1', type: 'text', colSpan: 2 }), '<div class="cw-el-text variant-body align-left" style="grid-column:span 12"><p></p></div>');
  assert.ok(draw({ id: 'el-1', type: 'button', colSpan: '6', props: [] }).includes('style="grid-column:span 12"'));
});
