import test from 'node:test';
import assert from 'node:assert/strict';
import {
  buildLink, readLink, guessLinkKind, linkKindOf, hasLink, whatsappNumber, phoneDisplay,
  safeHref, pageLinkHref, opensInNewTab, DIRECTIONS_ADDRESS, WHATSAPP_ADDRESS,
} from '../document/links.js';

test('links are built from what the person types, by kind', () => {
  const cases = [
    ['phone', ' +36 (1) 234-5678 ', 'tel:+3612345678'],
    ['whatsapp', '06 20 123 4567', WHATSAPP_ADDRESS + '36201234567'],
    ['whatsapp', '+06 20 123 4567', WHATSAPP_ADDRESS + '06201234567'],
    ['whatsapp', '0036 20 123 4567', WHATSAPP_ADDRESS + '36201234567'],
    ['whatsapp', 'call me', ''],
    ['email', 'anna@example.com', 'mailto:anna@example.com'],
    ['section', 'sec-1', '#sec-1'],
    ['section', '#sec-1', '#sec-1'],
    ['section', 'PAGE:pg-2', 'PAGE:pg-2'],
    ['web', 'example.com', 'https://example.com'],
    ['web', '/menu.html', '/menu.html'],
    ['web', 'HTTP://example.com', 'HTTP://example.com'],
    ['web', '#top', '#top'],
    ['directions', 'Fő utca 12,\n  Budapest', DIRECTIONS_ADDRESS + encodeURIComponent('Fő utca 12, Budapest')],
    ['web', '   ', ''],
    ['phone', undefined, ''],
  ];
  for (const [kind, typed, expected] of cases) assert.equal(buildLink(kind, typed), expected, `${kind} ${typed}`);
});

test('a directions address is cut to 200 characters after white space became single spaces', () => {
  const typed = 'a  \n b'.repeat(60);
  const squeezed = typed.replace(/\s+/g, ' ').slice(0, 200);
  assert.equal(buildLink('directions', typed), DIRECTIONS_ADDRESS + encodeURIComponent(squeezed));
  // A cut through an emoji must not make the encoder throw.
  assert.doesNotThrow(() => buildLink('directions', 'x'.repeat(199) + '😀'));
});

test('WhatsApp numbers become international digits and show grouped', () => {
  assert.equal(whatsappNumber('06 30 111 2222'), '36301112222');
  assert.equal(whatsappNumber('+06 30 111 2222'), '06301112222');
  assert.equal(whatsappNumber('0049 170 1234567'), '491701234567');
  assert.equal(whatsappNumber(''), '');
  assert.equal(phoneDisplay('3612345678'), '+36 1 234 5678');
  assert.equal(phoneDisplay('36201234567'), '+36 20 123 4567');
  assert.equal(phoneDisplay('36201234567', '\u00a0'), '+36\u00a020\u00a0123\u00a04567');
  assert.equal(phoneDisplay('491701234567'), '+491701234567');
});

test('stored links read back into the words of their field', () => {
  const cases = [
    [WHATSAPP_ADDRESS + '36201234567', 'whatsapp', '+36201234567'],
    [DIRECTIONS_ADDRESS + 'F%C5%91+utca%2012', 'directions', 'Fő utca 12'],
    ['https://www.google.com/maps/search/Budapest+Opera/', 'directions', 'Budapest Opera'],
    [DIRECTIONS_ADDRESS + '%E0%A4%A', 'directions', '%E0%A4%A'],
    ['TEL:+361', 'phone', '+361'],
    ['mailto:a@b.c', 'email', 'a@b.c'],
    ['https://example.com', 'web', 'https://example.com'],
    [null, 'web', ''],
  ];
  for (const [link, kind, shown] of cases) assert.equal(readLink(link, kind), shown, String(link));
});

test('the kind of a link is guessed from its form', () => {
  const cases = [
    ['tel:+36', 'phone'], ['MAILTO:x@y', 'email'], ['#sec-1', 'section'], ['Page:home', 'section'],
    ['https://WA.ME/3620/', 'whatsapp'], ['https://wa.me/3620?text=hi', 'web'],
    [DIRECTIONS_ADDRESS + 'Budapest', 'directions'], [DIRECTIONS_ADDRESS + 'a&b=c', 'web'],
    ['https://www.google.com/maps/search/Opera', 'directions'], ['https://www.google.com/maps/search/a/b', 'web'],
    ['example.com', 'web'], ['', 'web'], [7, 'web'],
  ];
  for (const [link, kind] of cases) assert.equal(guessLinkKind(link), kind, String(link));
  assert.equal(linkKindOf({ linkKind: 'email', link: 'tel:1' }), 'email');
  assert.equal(linkKindOf({ linkKind: 'fax', link: 'tel:1' }), 'phone');
});

test('has link: a known kind or a link that is not blank', () => {
  assert.equal(hasLink({ linkKind: 'phone', link: '' }), true);
  assert.equal(hasLink({ link: ' x ' }), true);
  assert.equal(hasLink({ link: '   ', linkKind: 'none' }), false);
  assert.equal(hasLink(null), false);
});

test('only safe hrefs pass the filters', () => {
  const safe = ['http://a.b', 'HTTPS://a.b', 'mailto:x', 'tel:1', '#x', '/x', './x', 'about.html', 'about-us.html#team_1'];
  const unsafe = ['javascript:alert(1)', ' JavaScript:alert(1)', 'data:text/html,x', 'vbscript:x', 'About.html',
    'about.html#a b', '-x.html', 'page:home', 'ftp://x', '\u0001http://x', ''];
  for (const href of safe) assert.equal(safeHref(` ${href} `), href, href);
  for (const href of unsafe) assert.equal(safeHref(href), '', href);
  assert.equal(pageLinkHref(' page:pg-1_a '), 'page:pg-1_a');
  assert.equal(pageLinkHref('page:'), '');
  assert.equal(pageLinkHref('page:a b'), '');
  assert.equal(pageLinkHref('#sec'), '#sec');
});

test('the new-tab rule', () => {
  const cases = [
    ['https://x.y', { openInNewTab: true }, true],
    ['https://x.y', { openInNewTab: false, link: 'https://x.y' }, false],
    [WHATSAPP_ADDRESS + '36', { link: WHATSAPP_ADDRESS + '36' }, true],
    ['https://x.y', { linkKind: 'directions' }, true],
    ['tel:1', { openInNewTab: true }, false],
    ['about.html', { openInNewTab: true }, false],
  ];
  for (const [href, item, expected] of cases) assert.equal(opensInNewTab(href, item), expected, href);
});
