import { test } from 'node:test';
import assert from 'node:assert/strict';
import { WHATSAPP_ADDRESS, DIRECTIONS_ADDRESS, buildLink } from '../document/links.js';
import { siteAddress } from '../document/address.js';
import { contactFacts } from '../render/head/contact.js';
import { pageDescriptionNote, searchEngineSummary } from '../render/head/panel-notes.js';
import { sharePicture } from '../render/head/share.js';
import { businessData, scriptSafeJson } from '../render/head/structured.js';
import { pageDescription, pageTitle } from '../render/head/titles.js';
import { button, card, image, page, photoSection, picture, section, site } from './export-sites.js';

const twoPages = (settings) => site(settings, [page('Home', [], { id: 'home' }), page('Menu')]);

test('page titles follow the site name and the page name', () => {
  const cases = [
    [{ siteName: 'Café Luna' }, 0, 'Café Luna'],
    [{ siteName: 'Café Luna' }, 1, 'Menu | Café Luna'],
    [{}, 1, 'Menu'],
    [{}, 0, 'Home'],
    [{ siteName: '  ' }, 1, 'Menu'],
  ];
  for (const [settings, index, expected] of cases) {
    const doc = twoPages(settings);
    assert.equal(pageTitle(doc, doc.site.pages[index]), expected);
  }
  const nameless = site({}, [page(' ', [], { id: 'home' }), page('')]);
  assert.equal(pageTitle(nameless, nameless.site.pages[0]), 'My Site');
  assert.equal(pageTitle(nameless, nameless.site.pages[1]), 'My Site');
  const named = site({ siteName: 'Luna' }, [page('Home', [], { id: 'home' }), page('')]);
  assert.equal(pageTitle(named, named.site.pages[1]), 'Luna');
});

test('page descriptions: the site one at home, a page own cut to 160, else the site one', () => {
  const long = `${'x'.repeat(159)}éyz`;
  const doc = site({ description: ' Fresh coffee. ' }, [
    page('Home', [], { id: 'home', description: 'ignored on the home page' }),
    page('Menu', [], { description: `  ${long}` }),
    page('About'),
  ]);
  const [home, menu, about] = doc.site.pages;
  assert.equal(pageDescription(doc, home), 'Fresh coffee.');
  assert.equal(pageDescription(doc, menu), `${'x'.repeat(159)}é`);
  assert.equal(pageDescription(doc, about), 'Fresh coffee.');
});

test('the site address is checked and tidied', () => {
  const cases = [
    ['cafeluna.hu/index.html', 'https://cafeluna.hu'],
    ['CafeLuna.HU/INDEX.HTM', 'https://cafeluna.hu'],
    ['HTTP://Example.com:8080/Shop/', 'http://example.com:8080/Shop'],
    ['https://bolt.kávé.hu/a_b~c%20d', 'https://bolt.kávé.hu/a_b~c%20d'],
    ['localhost', ''],
    ['localhost:8080/shop', ''],
    ['https://exa mple.com', ''],
    ['example.com/a?b=1', ''],
    ['example.com:123456', ''],
    ['ftp://example.com', ''],
    ['javascript:alert(1)//a.b', ''],
    ['   ', ''],
    [42, ''],
  ];
  for (const [typed, expected] of cases) assert.equal(siteAddress({ siteUrl: typed }), expected, String(typed));
});

test('the share picture is the own picture, else the first photo of the home page', () => {
  const own = picture('own');
  const first = picture('first');
  const svg = picture('svg', 'svg+xml');
  const home = (sections) => site({}, [page('Home', sections, { id: 'home' }), page('Other', [section([[image(picture('other'))]])])]);
  const cases = [
    ['own picture', { shareMode: 'own', shareImage: own }, [], { source: own, description: '', own: true }],
    ['own mode without one falls back', { shareMode: 'own', shareImage: svg }, [section([[image(first, ' Latte ')]])],
      { source: first, description: 'Latte', own: false }],
    ['no picture asked', { shareMode: 'none', shareImage: own }, [section([[image(first)]])], null],
    ['section photo first', {}, [section([[image(picture('later'))]]), photoSection(first)].reverse(),
      { source: first, description: '', own: false }],
    ['svg passed over', {}, [section([[image(svg, 'Logo'), image(first, 'Shop')]])],
      { source: first, description: 'Shop', own: false }],
    ['card background', {}, [section([[card([image(picture('child'))], { background: { type: 'image', image: first } })]])],
      { source: first, description: '', own: false }],
    ['card child', {}, [section([[card([image(first, 'Cake')])]])], { source: first, description: 'Cake', own: false }],
    ['colour background keeps no photo', {}, [section([[image(first)]], { background: { type: 'color', image: own } })],
      { source: first, description: '', own: false }],
    ['nothing on the home page', {}, [section([])], null],
  ];
  for (const [name, settings, sections, expected] of cases) {
    const doc = home(sections);
    Object.assign(doc.site.settings, settings);
    assert.deepEqual(sharePicture(doc), expected, name);
  }
  const footerOnly = site({}, [page('Home', [], { id: 'home' }), page('Other')], section([[image(first, 'Door')]]));
  assert.deepEqual(sharePicture(footerOnly), { source: first, description: 'Door', own: false }, 'shared footer');
});

test('contact facts come from the buttons in page order, then the menu bar button', () => {
  const cases = [
    ['phone wins over WhatsApp', [button('tel:+3612345678'), button(buildLink('whatsapp', '+36 20 123 4567'))],
      { phone: '+3612345678', source: 'phone', address: '' }],
    ['a number without three digits in a row falls back to WhatsApp',
      [button('tel:12'), button(buildLink('whatsapp', '36 20 123 4567'))],
      { phone: '+36201234567', source: 'whatsapp', address: '' }],
    ['the template address is ignored',
      [button(buildLink('directions', '123 Your Street, Your Town')), button(buildLink('directions', 'Fő utca 12,  Budapest'))],
      { phone: '', source: '', address: 'Fő utca 12, Budapest' }],
    ['only the template address', [button(buildLink('directions', '123 Your Street, Your Town'))],
      { phone: '', source: '', address: '' }],
    ['a second item of a group counts', [button('https://example.com', 'Web', { link: 'tel:06 1 234 5678' })],
      { phone: '0612345678', source: 'phone', address: '' }],
    ['a stored kind does not override the link', [{ ...button('tel:+36 1 234 5678'), props: { text: 'x', link: 'tel:+36 1 234 5678', linkKind: 'web' } }],
      { phone: '+3612345678', source: 'phone', address: '' }],
    ['a long address is cut to 200', [button(`${DIRECTIONS_ADDRESS}${encodeURIComponent('a'.repeat(250))}`)],
      { phone: '', source: '', address: 'a'.repeat(200) }],
  ];
  for (const [name, buttons, expected] of cases) {
    const doc = site({}, [page('Home', [section([buttons])], { id: 'home' })]);
    assert.deepEqual(contactFacts(doc), expected, name);
  }
});

test('card children are searched after their card, the shared footer last, the menu bar button after all', () => {
  const doc = site({}, [
    page('Home', [section([[card([button(`${WHATSAPP_ADDRESS}3620`)])]])], { id: 'home' }),
    page('Menu', [section([[button(`${WHATSAPP_ADDRESS}4930`)]])]),
  ], section([[button(buildLink('directions', 'Kossuth tér 1'))]]));
  doc.site.settings.nav = { enabled: true, button: { show: true, text: 'Call', link: 'tel:+44 20 7946 0000' } };
  assert.deepEqual(contactFacts(doc), { phone: '+442079460000', source: 'phone', address: 'Kossuth tér 1' });
  doc.site.settings.nav.button.show = false;
  assert.deepEqual(contactFacts(doc), { phone: '+3620', source: 'whatsapp', address: 'Kossuth tér 1' });
  doc.site.settings.nav = { enabled: true, button: { show: true, text: '  ', link: 'tel:+44 20 7946 0000' } };
  assert.equal(contactFacts(doc).source, 'whatsapp', 'a button without words does not show');
});

test('structured data needs a name and a fact, and keys stand in their order', () => {
  const facts = { phone: '+3612345678', source: 'phone', address: 'Fő utca 12' };
  const doc = site({ siteName: 'Café Luna', description: ' Coffee ' }, [page('Home', [], { id: 'home' })]);
  assert.deepEqual(Object.entries(businessData(doc, { address: 'https://cafeluna.hu', facts, sharePath: 'photos/a.jpg' })), [
    ['@context', 'https://schema.org'], ['@type', 'LocalBusiness'], ['name', 'Café Luna'], ['description', 'Coffee'],
    ['url', 'https://cafeluna.hu/'], ['telephone', '+3612345678'],
    ['address', { '@type': 'PostalAddress', streetAddress: 'Fő utca 12' }], ['image', 'https://cafeluna.hu/photos/a.jpg'],
  ]);
  assert.deepEqual(Object.keys(businessData(doc, { address: '', facts: { ...facts, phone: '' }, sharePath: 'photos/a.jpg' })),
    ['@context', '@type', 'name', 'description', 'address']);
  assert.equal(businessData(doc, { address: '', facts: { phone: '', source: '', address: '' }, sharePath: '' }), null);
  const nameless = site({}, [page('Home', [], { id: 'home' })]);
  assert.equal(businessData(nameless, { address: '', facts, sharePath: '' }), null);
});

test('script-safe JSON escapes angle brackets and ampersands and still parses', () => {
  const value = { name: '</script><b>A & B</b>' };
  const json = scriptSafeJson(value);
  assert.equal(json, '{"name":"\\u003c/script\\u003e\\u003cb\\u003eA \\u0026 B\\u003c/b\\u003e"}');
  assert.deepEqual(JSON.parse(json), value);
});

test('the panel tells what search engines read', () => {
  const withButtons = (settings, buttons) => site(settings, [page('Home', [section([buttons])], { id: 'home' })]);
  const cases = [
    [{ siteName: 'Luna' }, [button('mailto:a@b.hu')],
      'Add a button that calls you, or one with Directions to your address, and your pages tell Google your name, number and address. Nothing is sent until then.'],
    [{}, [button('tel:+3612345678')],
      'Give your website a name above, and your pages tell Google your number and address too.'],
    [{ siteName: ' Luna ' }, [button('tel:+3612345678'), button(buildLink('directions', 'Fő utca 12'))],
      'Name: Luna. Phone: +3612345678 (from your phone button). Address: Fő utca 12 (from your Directions button). Change those buttons and this follows.'],
    [{ siteName: 'Luna' }, [button(`${WHATSAPP_ADDRESS}36201234567`)],
      'Name: Luna. Phone: +36201234567 (from your WhatsApp button). Change those buttons and this follows.'],
  ];
  for (const [settings, buttons, expected] of cases) assert.equal(searchEngineSummary(withButtons(settings, buttons)), expected);
});

test('the page description note counts and warns about missing and repeated words', () => {
  const doc = site({ description: 'Coffee' }, [
    page('Home', [], { id: 'home' }),
    page('Empty'),
    page('Same as home', [], { description: 'Coffee' }),
    page('Cakes <&>', [], { description: 'Cakes and tarts' }),
    page('Twin', [], { description: ' Cakes and tarts ' }),
    page('Own', [], { description: 'Our own words' }),
  ]);
  const [, empty, sameAsHome, cakes, twin, own] = doc.site.pages;
  const cases = [
    [empty, '<span data-pagedesccount>0</span>/160. Empty, so this page uses your home page&#39;s description. Give it words of its own, so Google can tell your pages apart.', true],
    [sameAsHome, '<span data-pagedesccount>6</span>/160. The same as your home page&#39;s description. Change it, so Google can tell your pages apart.', true],
    [cakes, '<span data-pagedesccount>15</span>/160. The same as the page "Twin". Change one of them, so Google can tell your pages apart.', true],
    [twin, '<span data-pagedesccount>17</span>/160. The same as the page "Cakes &lt;&amp;&gt;". Change one of them, so Google can tell your pages apart.', true],
    [own, '<span data-pagedesccount>13</span>/160. The grey line under this page in Google results.', false],
  ];
  for (const [target, html, warning] of cases) assert.deepEqual(pageDescriptionNote(doc, target), { html, warning }, target.name);
  const plain = site({}, [page('Home', [], { id: 'home' }), page('Empty')]);
  assert.deepEqual(pageDescriptionNote(plain, plain.site.pages[1]),
    { html: '<span data-pagedesccount>0</span>/160. The grey line under this page in Google results.', warning: false });
});
