// Preview as a person uses it: the site's own links between pages and sections, the phone menu,
// and the export dialog with its ZIP download.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openEditorWith, useBuiltEditor, withEditor } from './browser.mjs';
import { button, page, picture, section, site, text, image } from '../test/export-sites.js';

const shots = process.env.LOOMWELL_SHOTS;
const editorBrowser = useBuiltEditor();

const tall = (words) => section([[text(words, 'heading')]], { padding: 'large' });
const far = { ...section([[text('Far away'), button('#top', 'Back up', { text: 'Nowhere', link: '#missing' })]]), id: 'sec-far' };
const doc = site({ siteName: 'Luna', nav: { enabled: true } }, [
  page('Home', [section([[text('Welcome', 'heading'), button('#sec-far', 'See far'), image(picture('cup'), 'Cup')]])], { id: 'home', inNav: true, navLabel: 'Home' }),
  page('About', [tall('One'), tall('Two'), tall('Three'), tall('Four'), tall('Five'), far], { id: 'pg-about', inNav: true, navLabel: 'About' }),
  page('Prices', [section([[text('Cheap')]])], { id: 'pg-prices', inNav: true, navLabel: 'Prices' }),
]);

const openEditor = async (viewport) => {
  const { page: tab, errors, close } = await openEditorWith(editorBrowser, doc, { viewport });
  return { tab, errors, close };
};

const frameScroll = (tab) => tab.frameLocator('#previewFrame').locator('html').evaluate(() => window.scrollY);
const shownPage = async (tab) => ({
  list: await tab.locator('#previewPage').inputValue(),
  tab: await tab.locator('.pTab[aria-selected="true"]').innerText(),
  words: await tab.frameLocator('#previewFrame').locator('.cw-site').innerText(),
});

test('preview follows menu links to pages, section fragments, "#top" and ignores a missing id', () => withEditor(openEditorWith(editorBrowser, doc), async ({ page: tab }) => {
  await tab.click('#btnPreview');
  const frame = tab.frameLocator('#previewFrame');
  assert.equal(await tab.locator('#btnPreview').innerText(), 'Back to Editing');
  assert.ok(await tab.locator('#previewPage').isVisible());
  if (shots) await tab.screenshot({ path: `${shots}/preview-desktop.png` });
  await frame.locator('.cw-nav-links a', { hasText: 'About' }).click();
  await frame.locator('text=Far away').waitFor();
  const about = await shownPage(tab);
  assert.equal(about.list, 'pg-about');
  assert.match(about.tab, /About/);

  await tab.selectOption('#previewPage', 'home');
  await frame.locator('text=See far').click();
  await frame.locator('text=Far away').waitFor();
  assert.equal(await tab.locator('#previewPage').inputValue(), 'pg-about');
  assert.ok(await frame.locator('#sec-far').evaluate((el) => el.getBoundingClientRect().top < window.innerHeight), 'scrolled to the section');
  assert.ok(await frameScroll(tab) > 0);

  const before = await frameScroll(tab);
  await frame.locator('text=Nowhere').click();
  await tab.waitForTimeout(300);
  assert.equal(await frameScroll(tab), before, 'a missing id does nothing');
  assert.equal(await tab.locator('#previewPage').inputValue(), 'pg-about');

  await frame.locator('text=Back up').click();
  await frame.locator('html').evaluate(() => new Promise((done) => {
    const wait = () => (window.scrollY === 0 ? done() : requestAnimationFrame(wait));
    wait();
  }));
  assert.equal(await frameScroll(tab), 0);

  await tab.click('#btnPreview');
  assert.equal(await tab.locator('#previewFrame').isVisible(), false);
  assert.equal(await tab.locator('#btnPreview').innerText(), 'Preview');
}));

test('a message from another window changes nothing in preview', async () => {
  const { tab, close } = await openEditor();
  await tab.click('#btnPreview');
  await tab.evaluate(() => window.postMessage({ loomwellPage: 'about.html', hash: '' }, '*'));
  await tab.waitForTimeout(200);
  assert.equal(await tab.locator('#previewPage').inputValue(), 'home');
  await close();
});

test('the phone menu opens and closes through its fragments at phone width, without scrolling', async () => {
  const { tab, errors, close } = await openEditor();
  await tab.click('#btnPreview');
  await tab.click('#btnWidthPhone');
  const frame = tab.frameLocator('#previewFrame');
  await tab.waitForFunction(() => document.getElementById('previewFrame').getBoundingClientRect().width <= 375);
  const links = frame.locator('.cw-nav-links');
  assert.equal(await links.isVisible(), false);
  await frame.locator('.cw-menu-open').click();
  await links.waitFor({ state: 'visible' });
  if (shots) await tab.screenshot({ path: `${shots}/preview-phone.png` });
  assert.equal(await frameScroll(tab), 0);
  await frame.locator('.cw-menu-close').click();
  await links.waitFor({ state: 'hidden' });
  assert.equal(await frameScroll(tab), 0);
  await tab.click('#btnPreview');
  assert.equal(await tab.evaluate(() => document.body.classList.contains('phonePreview')), false);
  assert.deepEqual(errors, []);
  await close();
});

test('the export dialog lists the files, keeps the credit choice and downloads the ZIP', () => withEditor(openEditorWith(editorBrowser, doc), async ({ page: tab }) => {
  await tab.evaluate(() => { delete window.showDirectoryPicker; });
  await tab.click('#btnExport');
  const dialog = tab.locator('#exportDialog');
  assert.equal(await dialog.locator('h2').innerText(), 'Export your website');
  assert.deepEqual(await dialog.locator('#exportFiles > li').allInnerTexts(), [
    'index.html', 'about.html', 'prices.html', 'style.css', 'photos/\n1 picture. Upload this folder too, as it is.',
  ]);
  assert.equal(await tab.locator('#exportCredit').isChecked(), true);
  for (const theme of ['dark', 'light']) {
    if (shots) await tab.screenshot({ path: `${shots}/export-dialog-${theme}.png` });
    if (theme === 'dark') await tab.evaluate(() => document.getElementById('btnTheme').click());
  }
  await tab.click('#exportCredit');
  const [download] = await Promise.all([tab.waitForEvent('download'), tab.click('#exportGo')]);
  assert.equal(download.suggestedFilename(), 'Luna website.zip');
  await tab.locator('#msgDialog[open]').waitFor();
  assert.equal(await tab.locator('#msgTitle').innerText(), 'Exported');
  await tab.click('#msgOk');
  await tab.click('#btnExport');
  assert.equal(await tab.locator('#exportCredit').isChecked(), false, 'the choice is stored in the project');
  await tab.click('#exportDialog button[value="cancel"]');
  assert.equal(await dialog.evaluate((node) => node.open), false);
}));
