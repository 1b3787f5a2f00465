// The link fields as a person uses them, for each of their three link items: a button's picked
// button, a picture (with "No link") and the menu bar's button. The fields are put into a panel
// body on their own, with the panel framework's listeners, and rebuilt after each change.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useModulePage } from './support/module-page.mjs';

const harness = useModulePage();

const section = (id, label, rows = []) => ({ id, navLabel: label, rows });
const button = (id, props) => ({ id, type: 'button', colSpan: 12, props });
const image = (id, props) => ({ id, type: 'image', colSpan: 12, props });

function site({ pages, footer }) {
  return { formatVersion: 2, edition: 2027, site: { settings: { nav: { enabled: true, button: { show: true, text: 'Call us', linkKind: 'phone', link: '' } } }, pages, ...(footer ? { footer } : {}) } };
}

const onePage = (elements) => site({ pages: [{ id: 'home', name: 'Home', sections: [section('sec-top', 'Welcome', [{ id: 'row-1', elements }]), section('sec-contact', 'Contact')] }] });
const twoPages = (elements) => site({
  pages: [
    { id: 'home', name: 'Home', sections: [section('sec-top', 'Welcome', [{ id: 'row-1', elements }])] },
    { id: 'pg-about', name: 'About', sections: [section('sec-team', 'Team'), section('sec-contact', 'Contact')] },
  ],
  footer: { id: 'sec-foot', sectionType: 'footer', rows: [] },
});

// Open the fields for a document and a selection in a fresh panel body, rebuilt from the selection after every
// change. The page and its modules are loaded once for the file.
let shared = null;
async function openFields(doc, selection, picked = null) {
  shared ??= await harness.open('');
  await shared.evaluate(async ({ doc, selection, picked }) => {
    const { state, connectView } = await window.modules('editor/state.js');
    const { linkFieldsMarkup, linkTarget } = await window.modules('editor/ui/panel/link-fields.js');
    const { listenToPanel } = await window.modules('editor/ui/panel/framework.js');
    const history = await window.modules('editor/project/history.js');
    Object.assign(state, { doc, pageId: 'home', selection, pickedButton: picked, openStep: false });
    history.clearHistory();
    document.body.innerHTML = '<div id="propBody"></div>';
    const body = document.getElementById('propBody');
    const rebuild = () => {
      const target = linkTarget();
      body.innerHTML = target ? linkFieldsMarkup(target.item, { image: target.image, button: target.button }) : '';
    };
    connectView({ rebuildPanel: rebuild });
    listenToPanel(body);
    rebuild();
    window.item = () => linkTarget()?.item ?? null;
    window.undo = () => { history.stepBack(); rebuild(); };
  }, { doc, selection, picked });
  return shared;
}

const item = (page) => page.evaluate(() => JSON.parse(JSON.stringify(window.item())));
const fieldValue = (page, key) => page.inputValue(`[data-field="${key}"]`);
const noteText = (page, id) => page.textContent(`#${id}`);

test('switching a button from a phone number to WhatsApp keeps the number; from directions to a phone starts empty', async () => {
  const page = await openFields(onePage([button('el-b', { text: 'Call', link: 'tel:+3612345678' })]), { kind: 'element', id: 'el-b' });
  assert.equal(await fieldValue(page, 'linkvalue'), '+3612345678');
  await page.selectOption('[data-field="linkkind"]', 'whatsapp');
  assert.deepEqual(await item(page), { text: 'Call', link: 'https://wa.me/3612345678', linkKind: 'whatsapp', openInNewTab: false });
  assert.equal(await fieldValue(page, 'linkvalue'), '+3612345678');
  assert.equal(await noteText(page, 'waNote'), 'Opens a WhatsApp chat with +36\u00a01\u00a0234\u00a05678.');

  await page.selectOption('[data-field="linkkind"]', 'directions');
  assert.equal((await item(page)).link, '');
  await page.fill('[data-field="linkvalue"]', 'Fő utca 12,   Budapest');
  assert.equal((await item(page)).link, 'https://www.google.com/maps/dir/?api=1&destination=F%C5%91%20utca%2012%2C%20Budapest');
  assert.match(await noteText(page, 'mapNote'), /^Opens the visitor's maps app with the way to this address\. Check it on Google Maps$/);
  assert.equal(await page.getAttribute('#mapNote a', 'target'), '_blank');
  await page.selectOption('[data-field="linkkind"]', 'phone');
  assert.deepEqual(await item(page), { text: 'Call', link: '', linkKind: 'phone', openInNewTab: false });
  assert.equal(await fieldValue(page, 'linkvalue'), '');
  // One undo takes back the kind change alone.
  await page.evaluate(() => window.undo());
  assert.equal((await item(page)).linkKind, 'directions');
});

test('the WhatsApp note follows the typed number: national form, a "+" before 06, and the international prefix', async () => {
  const page = await openFields(onePage([button('el-b', { text: 'Chat', linkKind: 'whatsapp', link: '' })]), { kind: 'element', id: 'el-b' });
  assert.match(await noteText(page, 'waNote'), /^Type your number with its country code/);
  const cases = [
    ['06 20 123 4567', 'https://wa.me/36201234567', 'Opens a WhatsApp chat with +36\u00a020\u00a0123\u00a04567.', false],
    ['+06 20 123 4567', 'https://wa.me/06201234567', 'WhatsApp needs the country code at the front, such as +36 for Hungary.', true],
    ['0044 20 7946 0000', 'https://wa.me/442079460000', 'Opens a WhatsApp chat with +442079460000.', false],
  ];
  for (const [typed, link, words, warns] of cases) {
    await page.fill('[data-field="linkvalue"]', typed);
    assert.equal((await item(page)).link, link, typed);
    assert.equal(await noteText(page, 'waNote'), words, typed);
    assert.equal(await page.evaluate(() => document.getElementById('waNote').classList.contains('warn')), warns, typed);
  }
});

test('a picture offers "No link"; a web address gets https:// and a new tab, which other kinds turn off', async () => {
  const page = await openFields(onePage([image('el-i', { alt: 'Cake' })]), { kind: 'element', id: 'el-i' });
  assert.equal(await fieldValue(page, 'linkkind'), 'none');
  assert.match(await page.textContent('#propBody'), /A click on the picture can take a visitor to a page, a phone call, WhatsApp and more\./);
  await page.selectOption('[data-field="linkkind"]', 'web');
  await page.fill('[data-field="linkvalue"]', 'example.com/menu');
  await page.check('[data-field="newtab"]');
  assert.deepEqual(await item(page), { alt: 'Cake', link: 'https://example.com/menu', linkKind: 'web', openInNewTab: true });
  // A picture has no contact icon to show.
  await page.selectOption('[data-field="linkkind"]', 'email');
  assert.equal(await page.locator('[data-field="btnicon"], [data-field="newtab"]').count(), 0);
  assert.equal((await item(page)).openInNewTab, false);
  await page.selectOption('[data-field="linkkind"]', 'none');
  assert.deepEqual(await item(page), { alt: 'Cake' });
});

test("a button's contact icon check box shows for contact kinds and stores only the untick", async () => {
  const page = await openFields(onePage([button('el-b', { text: 'Call', link: 'tel:+3612345678', more: [{ text: 'Mail', link: 'mailto:a@example.com' }] })]),
    { kind: 'element', id: 'el-b' }, { id: 'el-b', index: 1 });
  assert.equal(await fieldValue(page, 'linkvalue'), 'a@example.com');
  assert.equal(await page.textContent('label:has([data-field="btnicon"])'), ' Show an envelope before the words');
  await page.uncheck('[data-field="btnicon"]');
  assert.equal((await item(page)).icon, false);
  await page.check('[data-field="btnicon"]');
  assert.equal('icon' in (await item(page)), false);
  await page.selectOption('[data-field="linkkind"]', 'web');
  assert.equal(await page.locator('[data-field="btnicon"]').count(), 0);
});

test('the section kind on a multi-page site: page and place lists, a deleted page, a deleted section', async () => {
  const doc = twoPages([button('el-b', { text: 'Go', link: 'page:pg-gone' })]);
  const page = await openFields(doc, { kind: 'element', id: 'el-b' });
  assert.equal(await page.textContent('[data-field="linkkind"] option[value="section"]'), 'A page on this site');
  assert.deepEqual(await page.$$eval('[data-field="linkpage"] option', (list) => list.map((o) => [o.value, o.textContent, o.selected])),
    [['', 'That page has been deleted', true], ['home', 'Home (this page)', false], ['pg-about', 'About', false]]);
  assert.equal(await page.locator('select[data-field="linkvalue"]').count(), 0);
  assert.match(await page.textContent('#propBody'), /This button points at a page that no longer exists\. Pick another one\./);

  await page.selectOption('[data-field="linkpage"]', 'pg-about');
  assert.deepEqual(await item(page), { text: 'Go', link: 'page:pg-about', linkKind: 'section' });
  assert.deepEqual(await page.$$eval('select[data-field="linkvalue"] option', (list) => list.map((o) => [o.value, o.textContent, o.selected])), [
    ['page:pg-about', 'Top of the page', true], ['#sec-team', 'Team', false], ['#sec-contact', 'Contact', false],
    ['#sec-foot', 'Footer (every page)', false],
  ]);
  await page.selectOption('select[data-field="linkvalue"]', '#sec-contact');
  assert.equal((await item(page)).link, '#sec-contact');
  assert.equal(await fieldValue(page, 'linkpage'), 'pg-about');

  const gone = await openFields(twoPages([button('el-b', { text: 'Go', link: '#sec-gone' })]), { kind: 'element', id: 'el-b' });
  assert.equal(await fieldValue(gone, 'linkpage'), 'home');
  assert.deepEqual(await gone.$$eval('select[data-field="linkvalue"] option:checked', (list) => list.map((o) => o.textContent)), ['That section has been deleted']);
  assert.match(await gone.textContent('#propBody'), /This button points at a section that no longer exists\./);
});

test("the menu bar's button: a one-page site lists its sections, and an empty link asks for one", async () => {
  const page = await openFields(onePage([]), { kind: 'menu', id: null });
  assert.equal(await fieldValue(page, 'linkkind'), 'phone');
  assert.equal(await page.textContent('label:has([data-field="btnicon"])'), ' Show a phone before the words');
  await page.selectOption('[data-field="linkkind"]', 'section');
  assert.equal(await page.locator('[data-field="linkpage"]').count(), 0);
  assert.deepEqual(await page.$$eval('select[data-field="linkvalue"] option', (list) => list.map((o) => o.textContent)),
    ['Choose a section…', 'Welcome', 'Contact']);
  await page.selectOption('select[data-field="linkvalue"]', '#sec-contact');
  assert.deepEqual(await page.evaluate(() => window.item()), { show: true, text: 'Call us', linkKind: 'section', link: '#sec-contact', openInNewTab: false });
});
