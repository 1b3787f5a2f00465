// The editor's frame as a person uses it in Chromium: the page drawn on the canvas, the hover
// outlines, double clicks, the page tabs, preview and the theme.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openEditorWith, useBuiltEditor, withEditor } from './browser.mjs';
import { shellSite } from './shell-site.mjs';

const editorBrowser = useBuiltEditor();

// Open the editor as the program does with a project file given at launch; the host is a stand-in.
const openEditor = ({ doc = shellSite(), init, viewport } = {}) => openEditorWith(editorBrowser, doc, { name: 'luna.loomwell', init, viewport });

const title = (page) => page.locator('#propTitle').innerText();

test('the built editor opens in a browser without the host, on the starter page drawn for editing', async () => {
  const page = await editorBrowser.browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(editorBrowser.server.url + 'index.html');
  assert.equal(await page.title(), 'Loomwell 2027');
  assert.match(await page.locator('#canvas').innerText(), /Café Luna/);
  assert.equal(await page.locator('#canvas').getAttribute('class'), 'cw-site editing');
  assert.equal(await title(page), 'Your website');
  assert.match(await page.locator('#propBody').innerText(), /^These apply to your whole website\. Click anything on the page to edit that instead\./);
  assert.deepEqual(await page.locator('.pTab').allInnerTexts(), ['Home']);
  assert.equal(await page.locator('.pTab').getAttribute('aria-selected'), 'true');
  assert.equal(await page.locator('#siteCss').count(), 1);
  assert.ok(await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--tbh').trim() !== ''));
  assert.deepEqual(errors, []);
  await page.close();
});

test('the site fonts reach the canvas; their faces are loaded only once a site uses one', async () => {
  const plain = await openEditor();
  assert.equal(await plain.page.locator('#fontFaces').count(), 0);
  await plain.close();
  const doc = shellSite();
  doc.site.settings.fonts = { heading: 'cinzel', body: 'inter' };
  const { page, errors, close } = await openEditor({ doc });
  assert.match(await page.locator('#fontFaces').evaluate((style) => style.textContent.slice(0, 300)), /font-family:"CW /);
  assert.match(await page.locator('#canvas').evaluate((canvas) => getComputedStyle(canvas).fontFamily), /^"CW Inter"/);
  assert.match(await page.locator('#toolbar').evaluate((bar) => getComputedStyle(bar).fontFamily), /Segoe UI/, 'the editor keeps its own font');
  assert.deepEqual(errors, []);
  await close();
});

test("a hovered card child is outlined and its card is not; a selection's outline stays", () => withEditor(openEditor(), async ({ page }) => {
  const outline = (id) => page.locator(`[data-el-id="${id}"]`).evaluate((node) => {
    const look = getComputedStyle(node);
    return look.outlineStyle === 'none' ? 'none' : `${look.outlineStyle} ${look.outlineWidth}`;
  });
  await page.hover('[data-el-id="el-card"]', { position: { x: 4, y: 4 } });
  assert.equal(await outline('el-card'), 'dashed 1px');
  await page.hover('[data-el-id="el-child"]');
  assert.equal(await outline('el-child'), 'dashed 1px');
  assert.equal(await outline('el-card'), 'none');
  await page.click('[data-el-id="el-card"]', { position: { x: 4, y: 4 } });
  await page.hover('[data-el-id="el-child"]');
  assert.equal(await outline('el-card'), 'solid 2px');
}));

test('two clicks on a text less than 400 ms apart are a double click; slower ones are two clicks', () => withEditor(openEditor(), async ({ page }) => {
  const link = page.locator('#canvas a[href="https://example.com/a"]');
  await link.click();
  assert.equal(await title(page), 'Link');
  // The pause is the point of this case: clicks further apart than 400 ms are two single clicks.
  await page.waitForTimeout(600);
  await link.click();
  assert.equal(await title(page), 'Link', 'the second, slower click picks the link again');
  await page.click('[data-el-id="el-note"]');
  // The second click of a double click picks no link, so the panel stays on the text.
  await link.dblclick();
  assert.equal(await title(page), 'Text');
  assert.equal(await page.locator('#canvas [data-selected-link]').count(), 0);
}));

test('page tabs show names cut to 20 characters, and a tab shows its page', async () => {
  const names = ['Home', 'Opening Hours and Prices for 2027', 'Exactly twenty chars', 'Twenty-nine characters long!!', '   '];
  const { page, errors, close } = await openEditor({ doc: shellSite(names) });
  assert.deepEqual(await page.locator('.pTab').allInnerTexts(),
    ['Home', 'Opening Hours and P…', 'Exactly twenty chars', 'Twenty-nine charact…', 'Untitled page']);
  assert.equal(await page.locator('.pTab').nth(1).getAttribute('title'), 'Opening Hours and Prices for 2027');

  await page.click('[data-el-id="el-note"]');
  await page.click('.pTab[data-page-tab="pg-2"]');
  assert.equal(await page.locator('.pTab[aria-selected="true"]').getAttribute('data-page-tab'), 'pg-2');
  assert.match(await page.locator('#canvas').innerText(), /Words of Exactly twenty chars/);
  assert.equal(await title(page), 'Your website');

  await page.click('#ptAdd');
  assert.equal(await page.locator('.pTab').count(), 6);
  assert.equal(await page.locator('.pTab[aria-selected="true"]').innerText(), 'New page');
  assert.deepEqual(errors, []);
  await close();
});

test('the tab strip scrolls with its arrows when the tabs do not fit', async () => {
  const names = Array.from({ length: 14 }, (_, n) => (n === 0 ? 'Home' : `Our lovely page ${n}`));
  const { page, errors, close } = await openEditor({ doc: shellSite(names), viewport: { width: 1024, height: 768 } });
  const scrolled = () => page.locator('#ptScroll').evaluate((strip) => strip.scrollLeft);
  assert.equal(await page.locator('#ptPrev').isHidden(), true);
  assert.equal(await page.locator('#ptNext').isVisible(), true);
  await page.click('#ptNext');
  await page.waitForFunction(() => document.getElementById('ptScroll').scrollLeft > 0);
  assert.equal(await page.locator('#ptPrev').isVisible(), true);

  await page.click('.pTab >> nth=-1');
  const shown = await page.locator('.pTab >> nth=-1').evaluate((tab) => {
    const strip = tab.parentElement.getBoundingClientRect();
    return tab.getBoundingClientRect().right <= strip.right;
  });
  assert.ok(shown, 'the current tab is scrolled into view');
  assert.equal(await page.locator('#ptNext').isHidden(), true);
  assert.ok(await scrolled() > 0);
  assert.deepEqual(errors, []);
  await close();
});

test('Preview hides the editing frame, offers the widths and the pages, and goes back', () => withEditor(openEditor({ doc: shellSite(['Home', 'Prices']) }), async ({ page }) => {
  const bodyClasses = () => page.evaluate(() => document.body.className);
  await page.click('[data-el-id="el-note"]');
  await page.click('#btnPreview');
  assert.equal(await bodyClasses(), 'preview');
  assert.equal(await page.locator('#btnPreview').innerText(), 'Back to Editing');
  assert.equal(await title(page), 'Your website', 'previewing selects nothing');
  for (const hidden of ['#canvas', '#palette', '#propPanel', '#pageTabs', '#btnHelp']) {
    assert.equal(await page.locator(hidden).isHidden(), true, hidden);
  }
  assert.equal(await page.locator('#previewFrame').isVisible(), true);
  assert.deepEqual(await page.locator('#previewPage option').allInnerTexts(), ['Home', 'Prices']);

  await page.click('#btnWidthPhone');
  assert.equal(await bodyClasses(), 'preview phonePreview');
  await page.selectOption('#previewPage', 'pg-1');
  assert.equal(await page.locator('.pTab[aria-selected="true"]').getAttribute('data-page-tab'), 'pg-1');

  await page.click('#btnPreview');
  assert.equal(await bodyClasses(), '');
  assert.equal(await page.locator('#btnPreview').innerText(), 'Preview');
  assert.equal(await page.locator('#canvas').isVisible(), true);
  assert.equal(await page.locator('#canvas').getAttribute('class'), 'cw-site editing');
}));

test('the editor opens dark; a light choice survives a reload', async () => {
  const page = await editorBrowser.browser.newPage();
  await page.goto(editorBrowser.server.url + 'index.html');
  const theme = () => page.evaluate(() => document.documentElement.dataset.theme);
  assert.equal(await theme(), 'dark');
  assert.equal(await page.locator('#btnTheme').getAttribute('title'), 'Switch to the light theme');
  // Start-up without a stored choice shows the start gallery over the toolbar.
  await page.click('#galleryClose');
  await page.click('#btnTheme');
  assert.equal(await theme(), 'light');
  assert.equal(await page.locator('#btnTheme').getAttribute('aria-label'), 'Switch to the dark theme');
  await page.reload();
  assert.equal(await theme(), 'light');
  assert.equal(await page.locator('#btnTheme').getAttribute('title'), 'Switch to the dark theme');
  await page.close();
});
