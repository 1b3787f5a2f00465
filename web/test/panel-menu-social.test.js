// The texts and rules of the menu bar and social panels that follow from the document alone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { menuNote } from '../editor/ui/panel/menu/membership.js';
import { logoNote } from '../editor/ui/panel/menu/logo.js';
import { nameNote } from '../editor/ui/panel/menu/words.js';
import { socialNote, socialSummary } from '../editor/ui/panel/social/addresses.js';
import { socialGroup, socialGroupOpen } from '../editor/ui/panel/social/panels.js';
import { openGroups } from '../editor/ui/panel/view-state.js';

const LOGO = 'data:image/png;base64,iVBORw0KGgo=';
const site = (settings, sections = [], extra = {}) => ({ site: { settings, pages: [{ id: 'home', name: 'Home', sections }], ...extra } });
const section = (id, extra = {}) => ({ id, rows: [], ...extra });
const socialElement = { id: 'el-s', type: 'social', props: {} };

test('the social summary counts only addresses that make a link, and says when they also show at the bottom', () => {
  const cases = [
    [{}, 'No addresses yet'],
    [{ social: { instagram: '@', whatsapp: 'no digits', x: '  ' } }, 'No addresses yet'],
    [{ social: { instagram: '@mira' } }, '1 address, also at the bottom'],
    [{ social: { instagram: '@mira', whatsapp: '+36 20 123 4567' }, socialBottom: false }, '2 addresses'],
    [{ social: { facebook: 'https://facebook.com/mira', tiktok: 'mira', youtube: 'mira' } }, '3 addresses, also at the bottom'],
  ];
  for (const [settings, summary] of cases) assert.equal(socialSummary(site(settings)), summary, JSON.stringify(settings));
});

test('the social note warns only when the addresses show nowhere', () => {
  const whatsapp = { social: { whatsapp: '+36 20 123 4567' }, socialBottom: false };
  const inRow = (element) => [section('sec', { rows: [{ id: 'row', elements: [element] }] })];
  const inCard = [section('sec', { rows: [{ id: 'row', elements: [{ id: 'card', type: 'card', props: { children: [socialElement] } }] }] })];
  const cases = [
    [site(whatsapp), true],
    [site({ ...whatsapp, socialBottom: true }), false],
    [site(whatsapp, inRow(socialElement)), false],
    [site(whatsapp, inCard), false],
    [site(whatsapp, [], { footer: section('foot', { rows: [{ id: 'row', elements: [socialElement] }] }) }), false],
    [site({ socialBottom: false }), false],
  ];
  for (const [doc, warn] of cases) assert.equal(socialNote(doc).warn, warn, JSON.stringify(doc));
  assert.equal(socialNote(site({})).text, 'Type your username, or paste the whole address. Empty boxes are ignored.');
});

test('the social group opens by itself while there is no address, until the person opens or closes it', () => {
  const none = site({});
  const some = site({ social: { instagram: 'mira' } });
  try {
    delete openGroups.social;
    assert.deepEqual([socialGroupOpen(none), socialGroupOpen(some)], [true, false]);
    assert.match(socialGroup(none), /data-group="social" aria-expanded="true"/);
    assert.match(socialGroup(some), /aria-expanded="false".*Social icons on your website.*1 address, also at the bottom/);
    openGroups.social = false;
    assert.equal(socialGroupOpen(none), false);
    openGroups.social = true;
    assert.equal(socialGroupOpen(some), true);
    assert.match(socialGroup(some), /data-social="instagram"[^>]*value="mira"/);
  } finally {
    delete openGroups.social;
  }
});

test('the menu note counts ticked pages and sections with words, the shared footer too', () => {
  const ticked = (id, navLabel) => section(id, { inNav: true, navLabel });
  assert.equal(menuNote(site({}, [ticked('a', ' ')])), 'Nothing ticked yet, so the bar will show only your website name.');
  assert.equal(menuNote(site({}, [ticked('a', 'About')])), '1 link in the menu. Keep the wording short so it fits on a phone.');
  const twoPages = { site: { settings: {}, footer: ticked('f', 'Find us'), pages: [
    { id: 'home', name: 'Home', inNav: true, navLabel: 'Home', sections: [ticked('a', 'About')] },
    { id: 'pg-2', name: 'Prices', sections: [] },
  ] } };
  assert.match(menuNote(twoPages), /^3 links in the menu\./);
});

test('the logo and name notes follow the logo, how it shows and the site name', () => {
  const cases = [
    [{ siteName: 'Mira' }, {}, 'A picture with a see-through', 'A click on the name takes a visitor to your home page.'],
    [{}, {}, 'A picture with a see-through', "Type your website's name in the Website settings and it shows here, in this look."],
    [{ siteName: 'Mira' }, { logo: LOGO }, 'A click on the logo or the name', 'A click on the name takes a visitor to your home page.'],
    [{ siteName: 'Mira' }, { logo: LOGO, logoMode: 'only' }, "Your website's name stays with the logo",
      "With Logo only, the name is the logo's text and does not show in the bar."],
    [{ siteName: 'Mira' }, { logo: 'data:text/html;base64,PHNjcmlwdD4=', logoMode: 'only' }, 'A picture with a see-through',
      'A click on the name takes a visitor to your home page.'],
  ];
  for (const [settings, nav, logo, name] of cases) {
    assert.ok(logoNote(nav).startsWith(logo), JSON.stringify(nav));
    assert.equal(nameNote(site(settings), nav), name, JSON.stringify([settings, nav]));
  }
});
