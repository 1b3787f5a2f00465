// What the panel's colour choosers offer and the texts it computes from the document.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chooserMarkup, chooserSwatches, websiteColours } from '../editor/ui/panel/colour-chooser.js';
import { focalLabel } from '../editor/ui/panel/background.js';
import { accentLabel } from '../editor/ui/panel/colours.js';
import { addressNote, shareHost } from '../editor/ui/panel/share-card.js';
import { dataUriBytes, sizeText } from '../document/picture-size.js';

const colourSection = (value) => ({ id: `sec-${value}`, background: { type: 'color', value }, rows: [] });
const site = (sections, settings = {}) => ({ site: { settings, pages: [{ id: 'home', name: 'Home', sections }] } });

test('eight section colours offer six in the button chooser, then "Dark, like the text"', () => {
  const colours = ['#111111', '#222222', '#333333', '#444444', '#555555', '#666666', '#777777', '#888888'];
  const doc = site(colours.map(colourSection));
  const swatches = chooserSwatches('btncolor', doc);
  assert.deepEqual(swatches.map((sw) => sw.value), ['', ...colours.slice(0, 6), '#2b2924']);
  assert.equal(swatches[0].title, 'Same as links');
  assert.equal(swatches.at(-1).title, 'Dark, like the text');
});

test('the website colours skip white, near black, the accent, repeats and photos, and count cards', () => {
  const card = { id: 'el-card', type: 'card', props: { background: { type: 'color', value: '#ABCDEF' } } };
  const doc = site([
    colourSection('#ffffff'), colourSection('#2b2924'), colourSection('#1d4ed8'), colourSection('#123456'), colourSection('#123456'),
    { id: 'sec-photo', background: { type: 'image', value: '#654321', image: '' }, rows: [{ id: 'row', elements: [card] }] },
  ], { accent: '#1d4ed8' });
  assert.deepEqual(websiteColours(doc).map((sw) => sw.value), ['#123456', '#abcdef', '#2b2924']);
});

test('a chooser presses the current swatch, or the custom swatch showing a colour not in its list', () => {
  const doc = site([]);
  const pressed = (html) => [...html.matchAll(/data-bgcolor="([^"]*)"[^>]*aria-pressed="true"/g)].map((m) => m[1]);
  assert.deepEqual(pressed(chooserMarkup('bgcolor', doc, '#1F4E79')), ['#1f4e79']);
  const custom = chooserMarkup('bgcolor', doc, '#abcdef');
  assert.deepEqual(pressed(custom), []);
  assert.match(custom, /sw-custom chosen" data-custom-colour="bgcolor"[^>]*aria-pressed="true" style="--sw:#abcdef"/);
  assert.match(chooserMarkup('ovcolor', doc, 'dark'), /data-ovcolor="dark" title="Darken the photo"[^>]*aria-pressed="true"/);
  assert.doesNotMatch(chooserMarkup('wordcolor', doc, '#2b2924'), /aria-pressed="true"/);
});

test('every chooser offers "Pick from the screen" right after its custom swatch only where the host has a pipette', (t) => {
  const doc = site([]);
  const kinds = ['bgcolor', 'ovcolor', 'textcolor', 'iconcolor', 'socialcolor', 'wordcolor', 'navcolor', 'navnamecolor',
    'navlinkcolor', 'btncolor', 'btnowncolor', 'linkcolor', 'linkdark', 'linkowncolor'];
  for (const kind of kinds) assert.doesNotMatch(chooserMarkup(kind, doc, ''), /data-pick-colour/, kind);
  globalThis.LoomwellHost = { pickColour: async () => null };
  t.after(() => { delete globalThis.LoomwellHost; });
  for (const kind of kinds) {
    assert.match(chooserMarkup(kind, doc, ''),
      new RegExp(`data-custom-colour="${kind}"[^>]*></button><button type="button" class="sw sw-pick" data-pick-colour="${kind}" title="Pick from the screen"`), kind);
  }
});

test('the overlay chooser leaves out white and near black and adds an accent of its own', () => {
  const values = chooserSwatches('ovcolor', site([], { accent: '#123456' })).map((sw) => sw.value);
  assert.deepEqual(values.slice(0, 2), ['dark', 'light']);
  assert.ok(!values.includes('#ffffff') && !values.includes('#2b2924'));
  assert.equal(values.at(-1), '#123456');
});

test('focal points are labelled by row, then column', () => {
  assert.deepEqual(['left top', 'center top', 'right center', 'center center', 'left bottom'].map(focalLabel),
    ['Top left', 'Top middle', 'Middle right', 'Middle', 'Bottom left']);
});

test('the accent label names what still follows the accent', () => {
  assert.equal(accentLabel({}), 'Button and link color');
  assert.equal(accentLabel({ buttonColor: '#8f3b2d' }), 'Link color');
  assert.equal(accentLabel({ linkColor: '#8f3b2d' }), 'Button color');
  assert.equal(accentLabel({ buttonColor: '#8f3b2d', linkColor: '#1f4e79' }), 'Accent color');
});

test('the address note and the share card host follow the typed address', () => {
  const cases = [
    { siteUrl: '', text: /^Facebook and WhatsApp need it/, warn: false, host: 'WWW.CAFE-LUNA.COM' },
    { siteUrl: 'cafe', text: /^That doesn't look like a web address yet\. It should look like https:\/\/www\.cafe-luna\.com\.$/, warn: true, host: 'WWW.CAFE-LUNA.COM' },
    { siteUrl: ' Luna.Example/shop/ ', text: /^Your pages will point to https:\/\/luna\.example\/shop\/$/, warn: false, host: 'LUNA.EXAMPLE' },
  ];
  for (const { siteUrl, text, warn, host } of cases) {
    const doc = site([], { siteUrl });
    const note = addressNote(doc);
    assert.match(note.text, text);
    assert.equal(note.warn, warn);
    assert.equal(shareHost(doc), host);
  }
});

test('picture sizes read in kilobytes or megabytes', () => {
  assert.equal(dataUriBytes('no comma'), 0);
  assert.equal(dataUriBytes('data:image/png;base64,' + 'A'.repeat(4000)), 3000);
  assert.deepEqual([10, 122880, 1572864].map(sizeText), ['1 KB', '120 KB', '1.5 MB']);
});
