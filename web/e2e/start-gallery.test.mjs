// The start gallery and the About dialog in a plain browser: the tiles, choosing through the
// unsaved-changes question, Undo after choosing, the start-up choice without the host.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { canvasFontFaces } from '../render/fonts/section.js';
import { useBuiltEditor, withEditor } from './browser.mjs';

const editorBrowser = useBuiltEditor();

async function editor(stored = null) {
  const context = await editorBrowser.browser.newContext();
  if (stored) await context.addInitScript((value) => localStorage.setItem('loomwell-startup', value), stored);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(editorBrowser.server.url + 'index.html');
  await page.locator('#status').filter({ hasText: 'No unsaved changes' }).waitFor();
  return { page, errors, close: () => context.close() };
}

const text = (page, selector) => page.locator(selector).innerText();
const tileKeys = (page) => page.locator('#galleryGrid .tpl-tile').evaluateAll((tiles) => tiles.map((tile) => tile.dataset.template));

test('start-up shows six tiles; a template chosen over unsaved changes asks first and Undo brings the old page back', () => withEditor(editor(), async ({ page }) => {
  await page.locator('#galleryOverlay').waitFor();
  assert.deepEqual(await tileKeys(page), ['blank', 'cafe', 'shop', 'salon', 'trade', 'simple']);
  assert.equal(await page.evaluate(() => document.getElementById('fontFaces').textContent), canvasFontFaces(),
    'the page carries every face the tiles and the canvas may use');
  await page.keyboard.press('Escape');
  assert.equal(await page.locator('#galleryOverlay').isHidden(), true, 'Escape keeps the current page');
  await page.click('#ptAdd');
  const tabsBefore = await page.locator('.pTab').count();
  await page.click('#btnNew');
  assert.equal(await tileKeys(page).then((keys) => keys.length), 6, 'rebuilt, not doubled');
  await page.click('.tpl-tile[data-template="cafe"]');
  assert.equal(await text(page, '#unsavedBody'),
    "Your changes to this page aren't saved. Starting from the Café / Restaurant template replaces the page.");
  await page.click('#unsavedDiscard');
  await page.locator('.pTab').filter({ hasText: "Your Café's Name" }).waitFor();
  assert.equal(await page.locator('#galleryOverlay').isHidden(), true);
  assert.equal(await text(page, '#status'), 'No unsaved changes');
  const photo = page.locator('#canvas img[alt="Latte with a leaf pattern in the foam"]');
  assert.equal(await photo.evaluate((img) => img.decode().then(() => [img.naturalWidth, img.naturalHeight])).then(String), '800,560');
  await page.click('#btnUndo');
  assert.equal(await page.locator('.pTab').count(), tabsBefore);
  assert.equal(await text(page, '#status'), 'Unsaved changes');
}));

test('a stored "last" reads as the start screen without the host; the About dialog shows no version', () => withEditor(editor('last'), async ({ page }) => {
  await page.locator('#galleryOverlay').waitFor();
  assert.equal(await page.locator('#startupPick').inputValue(), 'gallery');
  assert.deepEqual(await page.locator('#startupPick option').evaluateAll((options) => options.map((o) => o.value)), ['gallery', 'blank']);
  await page.click('#galleryClose');
  await page.click('#btnHelp');
  await page.locator('#aboutDialog').waitFor();
  assert.equal(await page.evaluate(() => document.activeElement.id), 'aboutClose');
  assert.equal(await page.locator('#aboutVersion').isHidden(), true);
  assert.equal(await page.locator('#aboutStartPick option').first().innerText(), 'Show the start screen');
  await page.selectOption('#aboutStartPick', 'blank');
  assert.equal(await page.evaluate(() => localStorage.getItem('loomwell-startup')), 'blank');
  assert.equal(await page.locator('#startupPick').inputValue(), 'blank');
  await page.click('#aboutClose');
  assert.equal(await page.locator('#aboutDialog').isHidden(), true);
}));
