// The menu bar panel and the bottom social icons panel as a person uses them: switching the bar
// on, its colours, the name's weight, links to other websites, the menu rows and the social note.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openEditorWith, useBuiltEditor, withEditor } from './browser.mjs';
import { field } from './support/panel-controls.mjs';

const editorBrowser = useBuiltEditor();
const AUTOSAVE = 'cobbleweb-autosave-2027';

const text = (id, words) => ({ id, type: 'text', colSpan: 12, props: { text: words, variant: 'body' } });
const section = (id, type, extra = {}) => ({
  id, sectionType: type, background: { type: 'color', value: '#ffffff' }, padding: 'medium',
  rows: [{ id: `row-${id}`, elements: [text(`el-${id}`, `The ${type} words`)] }], ...extra,
});

// A one-page site of a hero, an about and a contact section, the menu bar off unless told.
function onePageSite(settings = {}, elements = []) {
  const sections = [section('sec-hero', 'hero'), section('sec-about', 'about'), section('sec-contact', 'contact')];
  if (elements.length) sections[1].rows.push({ id: 'row-more', elements });
  return {
    formatVersion: 2, edition: 2027,
    site: { settings: { siteName: 'Salon Mira', ...settings }, pages: [{ id: 'home', name: 'Home', sections }] },
  };
}

const openEditor = (doc) => openEditorWith(editorBrowser, doc, { name: 'mira.loomwell' });

const notes = (page) => page.locator('#propBody .slotNote').allInnerTexts();

// Select the menu bar as a person does: on the canvas when it shows, else from the Layout list.
async function selectMenuBar(page) {
  const bar = page.locator('#canvas [data-menu-bar]');
  if (await bar.count()) await bar.click({ position: { x: 4, y: 4 } });
  else await page.click('[data-palette="menu"]');
  await field(page, 'navon').waitFor();
}

// Wait for the autosave to hold a document for which `until(doc)` is true; resolves to that document.
async function savedDocument(page, until) {
  let doc = null;
  const end = Date.now() + 5000;
  while (Date.now() < end) {
    doc = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), AUTOSAVE) ?? 'null');
    if (doc && until(doc)) return doc;
    await page.waitForTimeout(100);
  }
  assert.fail(`the autosave never showed the change; it holds ${JSON.stringify(doc?.site?.settings)}`);
}

const ticked = (page, id) => page.locator(`#propBody [data-navsec="${id}"]`).isChecked();

test('switching the bar on ticks About and Contact; off and on again ticks nothing new', () => withEditor(openEditor(onePageSite()), async ({ page }) => {
  await selectMenuBar(page);
  assert.match((await notes(page)).join(' '), /A menu makes a one-page site feel like a proper website\./);
  await field(page, 'navon').check();
  assert.deepEqual([await ticked(page, 'sec-hero'), await ticked(page, 'sec-about'), await ticked(page, 'sec-contact')], [false, true, true]);
  assert.deepEqual(await page.locator('#propBody [data-navlabel]').evaluateAll((inputs) => inputs.map((input) => input.value)),
    ['Home', 'About', 'Contact']);
  assert.deepEqual(await page.locator('#canvas .cw-nav-links a').allInnerTexts(), ['About', 'Contact']);
  assert.equal(await page.locator('#menuNote').innerText(), '2 links in the menu. Keep the wording short so it fits on a phone.');
  await page.locator('#propBody [data-navsec="sec-contact"]').uncheck();
  await field(page, 'navon').uncheck();
  assert.equal(await page.locator('#canvas [data-menu-bar]').count(), 0);
  await field(page, 'navon').check();
  assert.deepEqual([await ticked(page, 'sec-about'), await ticked(page, 'sec-contact')], [true, false], 'the menu was not empty, so nothing is ticked');
  assert.equal(await page.locator('#menuNote').innerText(), '1 link in the menu. Keep the wording short so it fits on a phone.');
  // Each switch and tick is one undo step: back through on, off, untick to the first switch on.
  for (let i = 0; i < 3; i++) await page.click('#btnUndo');
  assert.deepEqual([await ticked(page, 'sec-about'), await ticked(page, 'sec-contact')], [true, true]);
}));

test('"A color of its own" keeps the accent the bar shows, and a swatch then colours the bar', () => withEditor(openEditor(onePageSite({ accent: '#8a3b5c', nav: { enabled: true, bg: 'accent' } })), async ({ page }) => {
  await selectMenuBar(page);
  const barColour = () => page.locator('#canvas [data-menu-bar]').evaluate((bar) => getComputedStyle(bar).backgroundColor);
  assert.equal(await barColour(), 'rgb(138, 59, 92)');
  await field(page, 'navbg').selectOption('own');
  assert.equal(await barColour(), 'rgb(138, 59, 92)', 'the bar keeps its look');
  assert.equal(await field(page, 'navcolor').inputValue(), '#8a3b5c');
  assert.equal(await page.locator('#propBody [data-navcolor="#8a3b5c"]').getAttribute('aria-pressed'), 'true');
  let saved = await savedDocument(page, (doc) => doc.site.settings.nav.bg === 'own');
  assert.equal(saved.site.settings.nav.bgColor, '#8a3b5c');
  await page.click('#propBody [data-navcolor="#1f4e79"]');
  assert.equal(await barColour(), 'rgb(31, 78, 121)');
  await field(page, 'navbg').selectOption('white');
  saved = await savedDocument(page, (doc) => !('bg' in doc.site.settings.nav));
  assert.equal(await barColour(), 'rgb(255, 255, 255)');
}));

test('unticking Bold stores nameBold false and ticking it again removes the key', () => withEditor(openEditor(onePageSite({ nav: { enabled: true, sticky: true } })), async ({ page }) => {
  await selectMenuBar(page);
  const weight = () => page.locator('#canvas .cw-nav-name').evaluate((name) => getComputedStyle(name).fontWeight);
  assert.equal(await weight(), '700');
  await field(page, 'navnamebold').uncheck();
  assert.equal((await savedDocument(page, (doc) => 'nameBold' in doc.site.settings.nav)).site.settings.nav.nameBold, false);
  assert.equal(await weight(), '400');
  await field(page, 'navnamebold').check();
  await savedDocument(page, (doc) => !('nameBold' in doc.site.settings.nav));
  assert.equal(await weight(), '700');
  assert.equal(await field(page, 'navnamebold').isChecked(), true);
}));

test('four links to other websites are the most: the fifth gives way to the note', () => withEditor(openEditor(onePageSite({ nav: { enabled: true } })), async ({ page }) => {
  await selectMenuBar(page);
  assert.match((await notes(page)).join(' '), /A booking page, your shop or your Facebook page, beside your own pages\./);
  for (let i = 0; i < 4; i++) {
    await page.click('#propBody [data-action="nav-xadd"]');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.field + document.activeElement.dataset.i), `navxtext${i}`,
      'the new entry\'s words field has the focus');
    await page.keyboard.type(`Link ${i + 1}`);
  }
  assert.equal(await page.locator('#propBody [data-action="nav-xadd"]').count(), 0);
  const shown = (await notes(page)).join(' ');
  assert.match(shown, /Four links of your own is the most the bar holds\./);
  assert.match(shown, /They come after your pages and sections, in this order\./);
  await page.click('#propBody [data-action="nav-xremove"][data-i="1"]');
  assert.deepEqual(await page.locator('#propBody [data-field="navxtext"]').evaluateAll((inputs) => inputs.map((input) => input.value)),
    ['Link 1', 'Link 3', 'Link 4']);
  assert.equal(await page.locator('#propBody [data-action="nav-xadd"]').count(), 1);
}));

test('a bare host typed as a web address is stored with https:// while the field keeps the typing', () => withEditor(openEditor(onePageSite({ nav: { enabled: true, extraLinks: [{ text: 'Book', link: '' }] } })), async ({ page }) => {
  await selectMenuBar(page);
  await field(page, 'navxlink').click();
  await page.keyboard.type('book.salonmira.hu');
  assert.equal(await field(page, 'navxlink').inputValue(), 'book.salonmira.hu');
  const saved = await savedDocument(page, (doc) => doc.site.settings.nav.extraLinks[0].link.endsWith('.hu'));
  assert.equal(saved.site.settings.nav.extraLinks[0].link, 'https://book.salonmira.hu');
  assert.equal(await page.locator('#canvas .cw-nav-links a', { hasText: 'Book' }).getAttribute('href'), 'https://book.salonmira.hu');
  await field(page, 'navxnewtab').check();
  assert.equal(await field(page, 'navxlink').inputValue(), 'book.salonmira.hu', 'the new-tab box rebuilds nothing');
  await field(page, 'navsticky').uncheck();
  assert.equal(await field(page, 'navxlink').inputValue(), 'https://book.salonmira.hu', 'a rebuild shows the stored form');
  assert.equal(await field(page, 'navxnewtab').isChecked(), true);
}));

test('a multi-page menu: pages fold, the footer is on every page, a tick names the page, typing renames it', async () => {
  const doc = onePageSite({ nav: { enabled: true } });
  doc.site.pages.push({ id: 'pg-prices', name: 'Prices', sections: [section('sec-list', 'services')] });
  doc.site.footer = section('sec-foot', 'footer');
  const { page, errors, close } = await openEditor(doc);
  await selectMenuBar(page);
  assert.equal(await page.locator('#propBody [data-navsec="sec-hero"]').count(), 1, 'the current page is unfolded');
  assert.equal(await page.locator('#propBody [data-navsec="sec-list"]').count(), 0, 'other pages are folded');
  const fold = page.locator('#propBody [data-action="nav-fold"][data-page-id="pg-prices"]');
  assert.equal(await fold.innerText(), '▸ 1');
  await fold.click();
  assert.equal(await page.locator('#propBody [data-navsec="sec-list"]').count(), 1);
  assert.equal(await page.locator('#propBody [data-action="nav-fold"][data-page-id="pg-prices"]').getAttribute('aria-expanded'), 'true');
  assert.equal(await page.locator('#propBody [data-navsec="sec-foot"]').count(), 1);
  assert.equal(await page.locator('#propBody [data-navpagelabel="pg-prices"]').isDisabled(), true);
  await page.locator('#propBody [data-navpage="pg-prices"]').check();
  assert.equal(await page.locator('#propBody [data-navpagelabel="pg-prices"]').inputValue(), 'Prices');
  await page.locator('#propBody [data-navpagelabel="pg-prices"]').fill('Price list');
  assert.deepEqual(await page.locator('#canvas .cw-nav-links a').allInnerTexts(), ['Price list']);
  assert.equal(await page.locator('#menuNote').innerText(), '1 link in the menu. Keep the wording short so it fits on a phone.');
  await page.locator('#propBody [data-navpagelabel="pg-prices"]').fill(' ');
  assert.equal(await page.locator('#menuNote').innerText(), 'Nothing ticked yet, so the bar will show only your website name.');
  assert.deepEqual(errors, []);
  await close();
});

// A see-through PNG logo drawn in the page: a 300 by 90 dark rounded plate with a light stripe.
async function logoFile(page) {
  const base64 = await page.evaluate(() => {
    const canvas = Object.assign(document.createElement('canvas'), { width: 300, height: 90 });
    const g = canvas.getContext('2d');
    g.fillStyle = '#3b2418';
    g.beginPath();
    g.roundRect(0, 0, 300, 90, 30);
    g.fill();
    g.fillStyle = '#f2d7b6';
    g.fillRect(40, 38, 220, 14);
    return canvas.toDataURL('image/png').split(',')[1];
  });
  return { name: 'logo.png', mimeType: 'image/png', buffer: Buffer.from(base64, 'base64') };
}

test('a logo is chosen, shown alone, and removed; a file that is no picture leaves the note', () => withEditor(openEditor(onePageSite({ nav: { enabled: true } })), async ({ page }) => {
  await selectMenuBar(page);
  await field(page, 'navlogofile').setInputFiles({ name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('not a picture') });
  await page.locator('#navLogoNote', { hasText: "That file isn't a picture this browser can read." }).waitFor();
  await field(page, 'navlogofile').setInputFiles(await logoFile(page));
  await page.locator('#propBody .logoPreview img').waitFor();
  assert.match(await page.locator('#navLogoNote').innerText(), /^Added, \d+ KB\.$/);
  assert.equal(await page.locator('#canvas .cw-nav-name.has-logo span').innerText(), 'Salon Mira');
  await field(page, 'navlogomode').selectOption('only');
  assert.equal(await page.locator('#canvas .cw-nav-name.logo-only img').getAttribute('alt'), 'Salon Mira');
  assert.match(await page.locator('#navLogoNote').innerText(), /^Your website's name stays with the logo as its text/);
  await field(page, 'navlogosize').selectOption('large');
  assert.equal(await page.locator('#canvas .cw-nav-name.logo-large').count(), 1);
  await page.click('#propBody [data-action="nav-logo-remove"]');
  assert.equal(await page.locator('#canvas .cw-nav-logo').count(), 0);
  const saved = await savedDocument(page, (doc) => !('logo' in doc.site.settings.nav));
  assert.deepEqual(['logoMode', 'logoSize'].filter((key) => key in saved.site.settings.nav), []);
  assert.equal(await page.locator('#propBody [data-action="nav-logo-remove"]').count(), 0);
  await page.click('#btnUndo');
  assert.equal(await page.locator('#canvas .cw-nav-name.logo-only.logo-large img').count(), 1, 'undo brings the logo back as it was');
}));

test('only a WhatsApp number, no icons at the bottom and no social element: the note warns', () => withEditor(openEditor(onePageSite({ social: { whatsapp: '+36 20 123 4567' } })), async ({ page }) => {
  await page.click('#canvas [data-bottom-social]');
  await field(page, 'socialbottom').waitFor();
  const socialNote = page.locator('#socialNote');
  assert.equal(await socialNote.innerText(), '1 address ready. Leave a box empty to hide that one.');
  await field(page, 'socialbottom').uncheck();
  assert.equal(await socialNote.innerText(),
    'These icons are not on your website now. Tick the box below, or drag Social icons from the Elements list onto the page.');
  assert.equal(await socialNote.evaluate((node) => node.classList.contains('warn')), true);
  assert.equal(await page.locator('#propBody [data-social-row="whatsapp"]').evaluate((row) => row.classList.contains('filled')), true);
  await page.locator('#propBody [data-social="whatsapp"]').fill('');
  assert.equal(await socialNote.innerText(), 'Type your username, or paste the whole address. Empty boxes are ignored.');
  assert.equal(await socialNote.evaluate((node) => node.classList.contains('warn')), false);
  assert.equal(await page.locator('#propBody [data-social-row="whatsapp"]').evaluate((row) => row.classList.contains('filled')), false);
}));

test('with a social icons element on a page, icons off at the bottom are no warning', async () => {
  const social = { id: 'el-social', type: 'social', colSpan: 12, props: { align: 'center', size: 'medium' } };
  const { page, errors, close } = await openEditor(onePageSite({ social: { whatsapp: '36201234567' } }, [social]));
  await page.click('#canvas [data-bottom-social]');
  await field(page, 'socialbottom').uncheck();
  assert.equal(await page.locator('#canvas [data-bottom-social]').count(), 0);
  assert.equal(await page.locator('#socialNote').innerText(), '1 address ready. Leave a box empty to hide that one.');
  await page.locator('#propBody [data-social="instagram"]').fill('@salonmira');
  assert.equal(await page.locator('#socialNote').innerText(), '2 addresses ready. Leave a box empty to hide that one.');
  assert.equal(await page.locator('#canvas [data-el-id="el-social"] a[aria-label="Instagram"]').getAttribute('href'),
    'https://www.instagram.com/salonmira');
  const saved = await savedDocument(page, (doc) => doc.site.settings.social.instagram === '@salonmira');
  assert.equal(saved.site.settings.socialBottom, false);
  assert.deepEqual(errors, []);
  await close();
});

test('the social icons element\'s group opens by itself without addresses, and its head opens and closes it', async () => {
  const social = { id: 'el-social', type: 'social', colSpan: 12, props: { align: 'center', size: 'medium' } };
  const { page, errors, close } = await openEditor(onePageSite({}, [social]));
  await page.click('#canvas [data-el-id="el-social"]');
  const head = page.locator('#propBody [data-group="social"]');
  assert.equal(await head.getAttribute('aria-expanded'), 'true', 'no usable address yet, so it is open');
  assert.equal(await page.locator('#propBody [data-summary="social"]').innerText(), 'No addresses yet');
  await page.locator('#propBody [data-social="tiktok"]').fill('salonmira');
  assert.equal(await page.locator('#propBody [data-summary="social"]').innerText(), '1 address, also at the bottom');
  assert.equal(await page.locator('#canvas [data-el-id="el-social"] a[aria-label="TikTok"]').getAttribute('href'), 'https://www.tiktok.com/@salonmira');
  await head.click();
  assert.equal(await head.getAttribute('aria-expanded'), 'false', 'a click closes the group that had opened by itself');
  assert.equal(await page.locator('#propBody [data-social="tiktok"]').count(), 0);
  await page.locator('#propBody [data-group="social"]').click();
  assert.equal(await page.locator('#propBody [data-social="tiktok"]').inputValue(), 'salonmira');
  await page.locator('#propBody [data-field="socialbottom"]').uncheck();
  assert.equal(await page.locator('#propBody [data-summary="social"]').innerText(), '1 address');
  assert.equal(await page.locator('#propBody [data-group="social"]').getAttribute('aria-expanded'), 'true', 'it stays as the person left it');
  assert.deepEqual(errors, []);
  await close();
});

test('the bar\'s button: ticked it is "Call us" to a phone number, unticked it keeps what was typed', () => withEditor(openEditor(onePageSite({ nav: { enabled: true } })), async ({ page }) => {
  await selectMenuBar(page);
  assert.match((await notes(page)).join(' '), /Call us, Book a table or a WhatsApp chat, one tap away on every page\./);
  await field(page, 'navbtnon').check();
  assert.equal(await field(page, 'navbtntext').inputValue(), 'Call us');
  assert.equal(await field(page, 'linkkind').inputValue(), 'phone');
  await field(page, 'navbtntext').fill('Book a chair');
  await field(page, 'linkvalue').fill('+36 20 123 4567');
  const cta = page.locator('#canvas .cw-nav-cta');
  assert.equal(await cta.innerText(), 'Book a chair');
  assert.equal(await cta.getAttribute('href'), 'tel:+36201234567');
  await field(page, 'navbtnon').uncheck();
  assert.equal(await cta.count(), 0);
  await field(page, 'navbtnon').check();
  assert.equal(await field(page, 'navbtntext').inputValue(), 'Book a chair');
  assert.equal(await cta.getAttribute('href'), 'tel:+36201234567');
}));
