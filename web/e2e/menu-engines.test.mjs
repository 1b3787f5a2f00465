// Typing into the menu bar panel in both engines: the address of a link to another website.
import assert from 'node:assert/strict';
import { editorTest } from './driver/engines.mjs';

const site = {
  formatVersion: 2,
  edition: 2027,
  site: {
    settings: { siteName: 'Salon Mira', nav: { enabled: true, sticky: true, extraLinks: [{ text: 'Book', link: '' }] } },
    pages: [{ id: 'home', name: 'Home', sections: [{ id: 'sec-a', background: { type: 'color', value: '#ffffff' }, rows: [] }] }],
  },
};

const addressField = '#propBody [data-field="navxlink"][data-i="0"]';
const sticky = '#propBody [data-field="navsticky"]';

editorTest('a bare host typed as a web address is linked with https:// and shown as typed until the next rebuild', async (editor) => {
  await editor.openProject(site, 'mira.loomwell');
  await editor.waitFor(() => document.querySelector('#canvas [data-menu-bar]'));
  await editor.click('#canvas [data-menu-bar] .cw-nav-name');
  await editor.waitFor((s) => document.querySelector(s), addressField);
  await editor.click(addressField);
  await editor.type('book.salonmira.hu');
  assert.equal(await editor.evaluate((s) => document.querySelector(s).value, addressField), 'book.salonmira.hu');
  await editor.waitFor(() => document.querySelector('#canvas .cw-nav-links a')?.getAttribute('href') === 'https://book.salonmira.hu');
  // The panel has scrolled to the address; its title bar would cover a box scrolled just into view.
  await editor.evaluate((s) => document.querySelector(s).scrollIntoView({ block: 'center' }), sticky);
  await editor.click(sticky);
  await editor.waitFor((s) => document.querySelector(s)?.value === 'https://book.salonmira.hu', addressField);
}, { engineSensitive: true });
