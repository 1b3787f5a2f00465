import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { renderContext } from '../render/context.js';
import { menuEntries } from '../render/menu-entries.js';
import { barColour, renderMenuBar } from '../render/menubar.js';
import { menuBarRules, navLinkColour, navNameColour } from '../render/menubar-css.js';
import { socialAddress, socialIcons } from '../render/social.js';

const logo = 'data:image/png;base64,iVBORw0KGgo=';

function site(settings, pages, footer) {
  return { site: { settings, pages, ...(footer ? { footer } : {}) } };
}

const onePage = (nav, extra = {}) => site({ siteName: 'Café Luna', nav: { enabled: true, ...nav }, ...extra }, [
  {
    id: 'home', name: 'Home',
    sections: [
      { id: 'sec-a', inNav: true, navLabel: ' Welcome ' },
      { id: 'sec-b', inNav: true, navLabel: '  ' },
      { id: 'sec-c', navLabel: 'Not ticked' },
      { id: 'sec-d', inNav: true, navLabel: 'Menu' },
    ],
  },
]);

const twoPages = (nav = {}) => site({ siteName: 'Shop', nav: { enabled: true, ...nav } }, [
  { id: 'home', name: 'Home', inNav: true, navLabel: 'Home', sections: [{ id: 'sec-h', inNav: true, navLabel: 'Offers' }] },
  { id: 'pg-about', name: 'About us', inNav: true, navLabel: 'About', sections: [{ id: 'sec-t', inNav: true, navLabel: 'Team' }] },
  { id: 'pg-hidden', name: 'Hidden', navLabel: 'Hidden' },
], { id: 'sec-f', sectionType: 'footer', inNav: true, navLabel: 'Contact' });

const bar = (doc, pageIndex = 0, options = {}) => renderMenuBar(renderContext(doc, doc.site.pages[pageIndex], options));

test('menu entries of a one-page site are its ticked, labelled sections', () => {
  const doc = onePage({});
  assert.deepEqual(menuEntries(renderContext(doc, doc.site.pages[0])), [
    { href: '#sec-a', label: 'Welcome' },
    { href: '#sec-d', label: 'Menu' },
  ]);
});

test('menu entries of a multi-page site: pages with their sections, the shared footer, then other websites', () => {
  const doc = twoPages({
    extraLinks: [
      { text: 'Blog', link: 'https://blog.example', newTab: true },
      { text: 'Shop', link: 'javascript:alert(1)' },
      { text: '  ', link: 'https://empty.example' },
      'not an object',
      { text: 'Map', link: 'https://map.example', newTab: 'yes' },
    ],
  });
  const onAbout = menuEntries(renderContext(doc, doc.site.pages[1]));
  assert.deepEqual(onAbout, [
    { href: 'index.html', label: 'Home', current: false },
    { href: 'index.html#sec-h', label: 'Offers' },
    { href: 'about-us.html', label: 'About', current: true },
    { href: '#sec-t', label: 'Team' },
    { href: '#sec-f', label: 'Contact' },
    { href: 'https://blog.example', label: 'Blog', newTab: true },
    { href: 'https://map.example', label: 'Map', newTab: false },
  ]);
});

test('the bar: brand, phone menu marks, links with the current page, the menu buttons and the CTA', () => {
  const doc = twoPages({ extraLinks: [{ text: 'Blog', link: 'https://blog.example', newTab: true }] });
  doc.site.settings.nav.button = { show: true, text: ' Call us ', link: 'tel:+3612345678', icon: false };
  assert.equal(bar(doc, 1),
    '<header class="cw-nav sticky has-menu-btn has-cta"><a class="cw-nav-name" href="index.html">Shop</a>'
    + '<span id="menu" class="cw-menu-mark open"></span><span id="menu-closed" class="cw-menu-mark"></span>'
    + '<nav class="cw-nav-links"><a href="index.html">Home</a><a href="index.html#sec-h">Offers</a>'
    + '<a href="about-us.html" aria-current="page">About</a><a href="#sec-t">Team</a><a href="#sec-f">Contact</a>'
    + '<a href="https://blog.example" target="_blank" rel="noopener">Blog</a></nav>'
    + '<a class="cw-menu-btn cw-menu-open" href="#menu" aria-label="Open the menu">Menu</a><a class="cw-menu-btn cw-menu-close" href="#menu-closed" aria-label="Close the menu">Close</a>'
    + '<a class="cw-btn style-primary cw-nav-cta" href="tel:+3612345678">Call us</a></header>');
});

test('the phone menu comes with more than two things in the bar, and at least one entry', () => {
  const entries = (n) => Array.from({ length: n }, (_, i) => ({ id: `sec-${i}`, inNav: true, navLabel: `S${i}` }));
  const cases = [
    [2, false, false],
    [2, true, true],
    [3, false, true],
    [0, true, false],
  ];
  for (const [count, withButton, expected] of cases) {
    const doc = site({ siteName: 'X', nav: { enabled: true, sticky: false, ...(withButton ? { button: { show: true, text: 'Go' } } : {}) } },
      [{ id: 'home', sections: entries(count) }]);
    assert.equal(bar(doc).includes('has-menu-btn'), expected, `${count} entries, button ${withButton}`);
    assert.equal(bar(doc).includes('id="menu"'), expected);
  }
});

test('an empty bar: nothing exported, a hint on the canvas; a bar that is off is nothing', () => {
  const doc = site({ nav: { enabled: true } }, [{ id: 'home', sections: [{ id: 'sec-a' }] }]);
  assert.equal(bar(doc), '');
  assert.equal(bar(doc, 0, { editing: true, selection: { kind: 'menu' } }),
    '<header class="cw-nav" data-menu-bar data-selected="true"><div class="cw-nav-empty">'
    + 'Menu bar. Give your website a name, or tick some pages or sections.</div></header>');
  assert.equal(bar(site({ siteName: 'X', nav: { enabled: 'yes' } }, [{ id: 'home' }])), '');
});

test('logo home links: "#top" on the first page, index.html on others; logo only without a name', () => {
  const doc = twoPages({ logo, logoSize: 'large' });
  assert.ok(bar(doc, 0).includes(`<a class="cw-nav-name has-logo logo-large" href="#top"><img class="cw-nav-logo" src="${logo}" alt=""><span>Shop</span></a>`));
  assert.ok(bar(doc, 1).includes('<a class="cw-nav-name has-logo logo-large" href="index.html">'));
  doc.site.settings.siteName = '';
  assert.ok(bar(doc, 1).includes(`<a class="cw-nav-name has-logo logo-only logo-large" href="index.html"><img class="cw-nav-logo" src="${logo}" alt="Home"></a>`));
  doc.site.settings.siteName = 'Shop';
  doc.site.settings.nav.logoMode = 'only';
  assert.ok(bar(doc, 0).includes('alt="Shop"></a>'));
  doc.site.settings.nav.logo = 'data:image/svg+xml;base64,PHN2Zz4=';
  assert.ok(bar(doc, 0).includes('<a class="cw-nav-name" href="#top">Shop</a>'), 'an SVG logo is not used');
});

const photoTop = (overlay) => site({ nav: { enabled: true, bg: 'top' } }, [{
  id: 'home',
  sections: [{ id: 'sec-a', background: { type: 'image', value: '#C0FFEE', image: logo, overlay } }],
}]);

test('bar colour for every background choice', () => {
  const page = (doc) => doc.site.pages[0];
  const cases = [
    [photoTop({ color: 'dark', strength: 45 }), '#1d1d1d'],
    [photoTop({ color: 'dark', strength: 20 }), '#c0ffee'],
    [photoTop({ color: 'light', strength: 60 }), '#ffffff'],
    [photoTop({ color: '#1F4E79', strength: 30 }), '#1f4e79'],
    [photoTop(undefined), '#1d1d1d'],
    [site({ nav: { bg: 'top' } }, [{ id: 'home', sections: [{ id: 's', background: { type: 'color', value: '#ABCDEF' } }] }]), '#abcdef'],
    [site({ nav: { bg: 'top' } }, [{ id: 'home', sections: [{ id: 's', background: { type: 'image', value: '#123456' } }] }]), '#123456'],
    [site({ nav: { bg: 'top' } }, [{ id: 'home', sections: [{ id: 's', background: { type: 'none', value: '#000000' } }] }]), '#ffffff'],
    [site({ nav: { bg: 'top' } }, [{ id: 'home' }]), '#ffffff'],
    [site({ accent: '#1D4ED8', nav: { bg: 'accent' } }, [{ id: 'home' }]), '#1d4ed8'],
    [site({ accent: 'blue', nav: { bg: 'accent' } }, [{ id: 'home' }]), '#2b6a4f'],
    [site({ nav: { bg: 'own', bgColor: 'rgb(255, 0, 0)' } }, [{ id: 'home' }]), '#ff0000'],
    [site({ nav: { bg: 'own', bgColor: 'nope' } }, [{ id: 'home' }]), '#ffffff'],
    [site({ nav: { bg: 'sky', bgColor: '#000000' } }, [{ id: 'home' }]), '#ffffff'],
  ];
  for (const [doc, expected] of cases) assert.equal(barColour(doc.site.settings, page(doc)), expected, JSON.stringify(doc.site.settings.nav));
});

test('a coloured bar gets its style, light words on dark colours, and bar-top for the top colour', () => {
  const dark = photoTop({ strength: 45 });
  dark.site.settings.siteName = 'X';
  assert.match(bar(dark), /^<header class="cw-nav sticky tone-light bar-top" style="background-color:#1d1d1d">/);
  const own = site({ siteName: 'X', nav: { enabled: true, bg: 'own', bgColor: '#fbecb8' } }, [{ id: 'home' }]);
  assert.match(bar(own), /^<header class="cw-nav sticky" style="background-color:#fbecb8">/);
});

test('the CTA turns into an outline on a bar of its own colour', () => {
  const withButton = (settings) => site({ siteName: 'X', ...settings, nav: { enabled: true, button: { show: true, text: 'Go', link: 'https://a.example', openInNewTab: true }, ...settings.nav } }, [{ id: 'home' }]);
  assert.ok(bar(withButton({ accent: '#2b6a4f', nav: { bg: 'accent' } })).includes('class="cw-btn style-primary cw-nav-cta on-same" href="https://a.example" target="_blank" rel="noopener"'));
  assert.ok(bar(withButton({ buttonColor: '#2b6a4f', nav: { bg: 'own', bgColor: '#2b6a4f' } })).includes('cw-nav-cta on-same'));
  assert.ok(bar(withButton({ accent: '#2b6a4f' })).includes('class="cw-btn style-primary cw-nav-cta" href'));
  const hidden = site({ siteName: 'X', nav: { enabled: true, button: { show: true, text: '  ' } } }, [{ id: 'home' }]);
  assert.ok(!bar(hidden).includes('cw-nav-cta'));
});

test('menu-bar rules: name and link sizes with the font factor, colours, weight and underline', () => {
  const rules = (nav, extra = {}) => menuBarRules({ accent: '#1D4ED8', ...extra, nav: { enabled: true, ...nav } });
  assert.equal(rules({}), '');
  assert.equal(rules({ enabled: false, nameSize: 'large' }), '');
  assert.equal(rules({ nameSize: 'large', nameFont: 'cormorant' }),
    '.cw-nav-name{font-size:1.97rem;}\n@media (max-width:600px){\n.cw-nav-name{font-size:1.6rem;}\n}\n');
  assert.equal(rules({ nameSize: 'small' }, { fonts: { heading: 'cormorant', body: 'mulish' } }),
    '.cw-nav-name{font-size:1.35rem;}\n@media (max-width:600px){\n.cw-nav-name{font-size:1.23rem;}\n}\n');
  assert.equal(rules({ linkSize: 'large', nameColor: 'accent', linkColor: '#8F3B2D', nameBold: false }),
    '.cw-nav-name,.cw-nav-name span{color:#1D4ED8;}\n.cw-nav-name{font-weight:400;}\n'
    + '.cw-nav-links a{font-size:1.2rem;}\n@media (max-width:600px){\n.cw-nav-links a{font-size:1.1rem;}\n}\n'
    + '.cw-nav-links a,.cw-nav.has-menu-btn .cw-menu-btn{color:#8f3b2d;}\n');
  const current = '.cw-nav-links a[aria-current="page"]';
  assert.equal(rules({ linkUnderline: 'always' }),
    `.cw-nav-links a{text-decoration-line:underline;text-underline-offset:.3em;}\n${current}{font-weight:700;}\n`);
  assert.equal(rules({ linkUnderline: 'hoveroff' }),
    '.cw-nav-links a{text-decoration-line:underline;text-underline-offset:.3em;}\n.cw-nav-links a:hover{text-decoration-line:none;}\n'
    + `${current}{font-weight:700;}\n`);
  assert.equal(rules({ linkUnderline: 'never' }),
    `.cw-nav-links a:hover,${current}{text-decoration-line:none;}\n${current}{font-weight:700;}\n`);
});

test('the effective colours of the bar words', () => {
  const page = { id: 'home', sections: [{ id: 's', background: { value: '#1c2435' } }] };
  const cases = [
    [{ bg: 'white' }, '#2b2924'],
    [{ bg: 'top' }, '#ffffff'],
    [{ bg: 'own', bgColor: '#fbecb8' }, '#2b2924'],
    [{ bg: 'top', linkColor: 'accent', nameColor: 'accent' }, '#1d4ed8'],
    [{ bg: 'top', linkColor: '#FFE08A', nameColor: '#FFE08A' }, '#ffe08a'],
  ];
  for (const [nav, expected] of cases) {
    const settings = { accent: '#1D4ED8', nav: { enabled: true, ...nav } };
    assert.equal(navLinkColour(settings, page), expected, JSON.stringify(nav));
    assert.equal(navNameColour(settings, page), expected);
  }
});

test('social addresses: each network\'s public address, WhatsApp by digits, full addresses as typed', () => {
  const cases = [
    ['whatsapp', '+36 20 123 4567', 'https://wa.me/36201234567'],
    ['instagram', '@shop', 'https://www.instagram.com/shop'],
    ['facebook', ' cafeluna ', 'https://www.facebook.com/cafeluna'],
    ['tiktok', '@@luna', 'https://www.tiktok.com/@luna'],
    ['youtube', 'luna', 'https://www.youtube.com/@luna'],
    ['x', 'luna', 'https://x.com/luna'],
    ['facebook', 'HTTPS://facebook.com/Luna.Page', 'HTTPS://facebook.com/Luna.Page'],
    ['instagram', '', ''],
    ['instagram', '@', ''],
    ['whatsapp', 'call me', ''],
    ['myspace', 'luna', ''],
    ['x', 42, ''],
  ];
  for (const [key, typed, expected] of cases) assert.equal(socialAddress(key, typed), expected, `${key} ${typed}`);
});

test('the icon block: networks in table order, own colour, and nothing without addresses', () => {
  const html = socialIcons({ social: { x: 'luna', facebook: 'luna', whatsapp: '' } }, 'RGB(143, 59, 45)');
  assert.match(html, /^<div class="cw-social own-color" style="color:#8f3b2d"><a href="https:\/\/www.facebook.com\/luna" target="_blank" rel="noopener" aria-label="Facebook" title="Facebook"><svg viewBox="0 0 24 24" fill="currentColor" aria-hidden="true">/);
  assert.deepEqual([...html.matchAll(/aria-label="([^"]+)"/g)].map((m) => m[1]), ['Facebook', 'X']);
  assert.match(socialIcons({ social: { x: 'luna' } }, 'none'), /^<div class="cw-social"><a /);
  assert.equal(socialIcons({ social: { x: ' ' } }), '');
  assert.equal(socialIcons({}), '');
});
