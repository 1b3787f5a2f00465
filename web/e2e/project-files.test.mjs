// Project files in a plain browser as a person uses them: the unsaved status, Undo and Redo,
// Save as a download, Open through the file input, the unsaved-changes question, and the
// "Welcome back" offer after a reload, with the backup in IndexedDB when local storage is full.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { useBuiltEditor, withEditor } from './browser.mjs';

const editorBrowser = useBuiltEditor();

// A browser without the file-system pickers: Save downloads and Open uses the file input.
const withoutPickers = () => { delete window.showSaveFilePicker; delete window.showOpenFilePicker; };

async function editor({ init = withoutPickers } = {}) {
  const context = await editorBrowser.browser.newContext({ acceptDownloads: true });
  await context.addInitScript(init);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // The leave-page question is the browser's own; the person answers "Leave".
  page.on('dialog', (dialog) => dialog.accept());
  await page.goto(editorBrowser.server.url + 'index.html');
  await page.locator('#status').filter({ hasText: 'No unsaved changes' }).waitFor();
  await keepCurrentPage(page);
  return { page, errors, close: () => context.close() };
}

// Start-up shows the start gallery; these tests work on the page underneath it.
async function keepCurrentPage(page) {
  await page.locator('#galleryOverlay').waitFor();
  await page.click('#galleryClose');
}

const tabCount = (page) => page.locator('.pTab').count();
const text = (page, selector) => page.locator(selector).innerText();
const project = (name, siteName, pages = 1) => ({
  name,
  mimeType: 'application/json',
  buffer: Buffer.from(JSON.stringify({
    formatVersion: 2, edition: 2027,
    site: { settings: { siteName }, pages: Array.from({ length: pages }, (_, n) => ({ id: n ? `pg-${n}` : 'home', name: `Page ${n + 1}`, sections: [] })) },
  })),
});

async function openThroughInput(page, file) {
  const chooser = page.waitForEvent('filechooser');
  await page.click('#btnOpen');
  await (await chooser).setFiles(file);
}

test('a change marks the work unsaved; Undo and Redo buttons and keys step through it', () => withEditor(editor(), async ({ page }) => {
  assert.equal(await page.locator('#btnUndo').isDisabled(), true);
  assert.equal(await page.locator('#btnRedo').isDisabled(), true);
  await page.click('#ptAdd');
  assert.equal(await text(page, '#status'), 'Unsaved changes');
  assert.match(await page.getAttribute('#fileLabel', 'class'), /dirty/);
  assert.equal(await tabCount(page), 2);
  await page.click('#btnUndo');
  assert.equal(await tabCount(page), 1);
  assert.equal(await page.locator('#btnUndo').isDisabled(), true);
  for (const [keys, tabs] of [['Control+y', 2], ['Control+z', 1], ['Control+Shift+z', 2], ['Control+z', 1]]) {
    await page.keyboard.press(keys);
    assert.equal(await tabCount(page), tabs, keys);
  }
  assert.equal(await text(page, '#status'), 'Unsaved changes');
  // A change after an undo leaves nothing to redo.
  await page.click('#ptAdd');
  assert.equal(await page.locator('#btnRedo').isDisabled(), true);
}));

test('Save downloads "My Site.loomwell"; opening it and saving again gives the same file', () => withEditor(editor(), async ({ page }) => {
  await page.click('#ptAdd');
  const first = page.waitForEvent('download');
  await page.keyboard.press('Control+s');
  const download = await first;
  assert.equal(download.suggestedFilename(), 'My Site.loomwell');
  const saved = await readFile(await download.path(), 'utf8');
  assert.equal(JSON.parse(saved).site.pages.length, 2);
  assert.equal(await text(page, '#status'), 'No unsaved changes');
  assert.equal(await text(page, '#fileName'), 'Downloaded as My Site');
  assert.equal(await page.title(), 'My Site - Loomwell 2027');

  await openThroughInput(page, { name: 'My Site.loomwell', mimeType: 'application/json', buffer: Buffer.from(saved) });
  await page.locator('#fileName').filter({ hasText: 'Opened from My Site' }).waitFor();
  const second = page.waitForEvent('download');
  await page.click('#btnSave');
  // Reading fills in the settings' defaults; everything the file held reads back the same.
  const again = JSON.parse(await readFile(await (await second).path(), 'utf8'));
  const original = JSON.parse(saved);
  assert.deepEqual(again.site.pages, original.site.pages);
  assert.deepEqual({ ...again.site.settings, ...original.site.settings }, again.site.settings);
  assert.deepEqual([again.formatVersion, again.edition], [original.formatVersion, original.edition]);
}));

test('Open of old.cobbleweb shows where it came from, and Save then suggests old.loomwell', async () => {
  const { page, close } = await editor({
    init: () => {
      delete window.showOpenFilePicker;
      window.showSaveFilePicker = async (options) => {
        window.suggested = options.suggestedName;
        throw new DOMException('The user aborted a request.', 'AbortError');
      };
    },
  });
  await openThroughInput(page, project('old.cobbleweb', 'Old Place', 2));
  await page.locator('#fileName').filter({ hasText: 'Opened from old.cobbleweb' }).waitFor();
  assert.equal(await tabCount(page), 2);
  assert.equal(await page.getAttribute('#fileLabel', 'title'), 'Opened from old.cobbleweb. Save asks where to keep this project.');
  await page.click('#btnSave');
  await page.waitForFunction(() => window.suggested !== undefined);
  assert.equal(await page.evaluate(() => window.suggested), 'old.loomwell');
  assert.equal(await page.locator('#msgDialog').isVisible(), false);
  await close();
});

test('with unsaved changes, opening a file asks first: Cancel keeps everything, Don\'t Save replaces', async () => {
  const { page, close } = await editor();
  await page.click('#ptAdd');
  await openThroughInput(page, project('shop.loomwell', 'Shop'));
  await page.locator('#unsavedDialog').waitFor();
  assert.equal(await text(page, '#unsavedTitle'), 'Save your changes first?');
  assert.equal(await text(page, '#unsavedBody'), "Your changes to this page aren't saved. Opening “shop.loomwell” replaces the page, and Undo can't bring it back.");
  assert.equal(await page.evaluate(() => document.activeElement.id), 'unsavedCancel');
  await page.click('#unsavedCancel');
  assert.equal(await tabCount(page), 2);
  assert.equal(await text(page, '#status'), 'Unsaved changes');

  await openThroughInput(page, project('shop.loomwell', 'Shop'));
  await page.click('#unsavedDiscard');
  await page.locator('#fileName').filter({ hasText: 'Opened from shop' }).waitFor();
  assert.equal(await tabCount(page), 1);
  assert.equal(await text(page, '#status'), 'No unsaved changes');
  assert.equal(await page.locator('#btnUndo').isDisabled(), true);
  await close();
});

test('after a reload "Welcome back" offers the work; Escape keeps asking and Restore brings it back', async () => {
  const { page, close } = await editor();
  await page.click('#ptAdd');
  await page.waitForFunction(() => localStorage.getItem('cobbleweb-autosave-2027') !== null);
  await page.reload();
  const offer = page.locator('#restoreDialog');
  await offer.waitFor();
  assert.match(await offer.innerText(), /Welcome back\s+We found changes from last time that weren't saved\. Restore them\?/);
  await page.keyboard.press('Escape');
  assert.equal(await offer.isVisible(), true);
  await page.click('#restoreYes');
  await page.locator('#fileName').filter({ hasText: 'Recovered work, not saved yet' }).waitFor();
  assert.equal(await tabCount(page), 2);
  assert.equal(await text(page, '#status'), 'Unsaved changes');

  // "Start Fresh" forgets it: the next start offers nothing.
  await page.reload();
  await page.click('#restoreDiscard');
  await page.reload();
  await page.locator('#status').filter({ hasText: 'No unsaved changes' }).waitFor();
  assert.equal(await offer.isVisible(), false);
  assert.equal(await page.evaluate(() => localStorage.getItem('cobbleweb-autosave-2027')), null);
  await close();
});

// Read the IndexedDB record of the autosave in the page (undefined when there is none).
const backupRecord = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const request = indexedDB.open('cobbleweb', 1);
  request.onupgradeneeded = () => request.result.createObjectStore('autosave');
  request.onerror = () => reject(request.error);
  request.onsuccess = () => {
    const read = request.result.transaction('autosave').objectStore('autosave').get('cobbleweb-autosave-2027');
    read.onsuccess = () => { resolve(read.result); request.result.close(); };
  };
}));

test('with local storage full the backup goes to IndexedDB under the marker; the next fitting write removes both', () => withEditor(editor(), async ({ page }) => {
  // Fill local storage nearly to the brim: the backup no longer fits, its small marker still does.
  await page.evaluate(() => {
    let chunk = 'x'.repeat(1 << 20);
    for (let n = 0; chunk.length >= 64; n++) {
      try { localStorage.setItem(`filler-${n}`, chunk); } catch { chunk = chunk.slice(0, chunk.length >> 1); }
    }
  });
  await page.click('#ptAdd');
  await page.waitForFunction(() => localStorage.getItem('cobbleweb-backup-in-indexeddb-2027') === '1');
  assert.equal(await page.evaluate(() => localStorage.getItem('cobbleweb-autosave-2027')), null);
  const record = await backupRecord(page);
  assert.equal(JSON.parse(record).site.pages.length, 2);

  await page.evaluate(() => { for (const key of Object.keys(localStorage)) if (key.startsWith('filler-')) localStorage.removeItem(key); });
  await page.click('#ptAdd');
  await page.waitForFunction(() => localStorage.getItem('cobbleweb-autosave-2027') !== null);
  await page.waitForFunction(() => localStorage.getItem('cobbleweb-backup-in-indexeddb-2027') === null);
  assert.equal(await backupRecord(page), undefined);
}));

test('a backup in IndexedDB is offered after a reload; a marker without a record is removed', async () => {
  const { page, close } = await editor();
  await page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open('cobbleweb', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('autosave');
    request.onsuccess = () => {
      const work = { formatVersion: 2, edition: 2027, site: { settings: {}, pages: [{ id: 'home', name: 'A' }, { id: 'pg-b', name: 'B' }, { id: 'pg-c', name: 'C' }] } };
      const transaction = request.result.transaction('autosave', 'readwrite');
      transaction.objectStore('autosave').put(JSON.stringify(work), 'cobbleweb-autosave-2027');
      transaction.oncomplete = () => { request.result.close(); localStorage.setItem('cobbleweb-backup-in-indexeddb-2027', '1'); resolve(); };
    };
  }));
  await page.reload();
  await page.click('#restoreYes');
  await page.locator('#fileName').filter({ hasText: 'Recovered work, not saved yet' }).waitFor();
  assert.equal(await tabCount(page), 3);

  await page.evaluate(() => {
    localStorage.clear();
    localStorage.setItem('cobbleweb-backup-in-indexeddb-2027', '1');
    return new Promise((resolve) => {
      const request = indexedDB.open('cobbleweb', 1);
      request.onsuccess = () => {
        const transaction = request.result.transaction('autosave', 'readwrite');
        transaction.objectStore('autosave').delete('cobbleweb-autosave-2027');
        transaction.oncomplete = () => { request.result.close(); resolve(); };
      };
    });
  });
  await page.reload();
  await page.locator('#status').filter({ hasText: 'No unsaved changes' }).waitFor();
  await page.waitForFunction(() => localStorage.getItem('cobbleweb-backup-in-indexeddb-2027') === null);
  assert.equal(await page.locator('#restoreDialog').isVisible(), false);
  await close();
});

test('New asks first with unsaved changes; the blank page it starts can be undone', async () => {
  const { page, close } = await editor();
  await page.click('#ptAdd');
  await page.click('#btnNew');
  await page.click('.tpl-tile[data-template="blank"]');
  assert.equal(await text(page, '#unsavedBody'), "Your changes to this page aren't saved. Starting from a Blank Canvas replaces the page.");
  await page.click('#unsavedDiscard');
  await page.locator('.pTab').filter({ hasText: 'My Site' }).waitFor();
  assert.equal(await tabCount(page), 1);
  assert.equal(await text(page, '#status'), 'No unsaved changes');
  await page.click('#btnUndo');
  assert.equal(await tabCount(page), 2);
  assert.equal(await text(page, '#status'), 'Unsaved changes');
  await close();
});
