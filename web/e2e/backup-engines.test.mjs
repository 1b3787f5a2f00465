// The automatic backup of a project with pictures, in Chromium and in the real program. WebKitGTK
// keeps only about 2.6 million characters in local storage once any text is not Latin, so a
// few pictures push the backup into IndexedDB there; either way the next start offers it back.
import assert from 'node:assert/strict';
import { mkdir, readFile, readdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { desktopTest, editorTest } from './driver/engines.mjs';

// A one-pixel JPEG, padded with base64 filler to about 900 KB: four of them make a 3.6 MB project.
const picture = (n) => `data:image/jpeg;base64,/9j/${String.fromCharCode(65 + n).repeat(900_000)}`;
const image = (n) => ({ id: `el-pic-${n}`, type: 'image', colSpan: 6, props: { src: picture(n), alt: `Photo ${n}` } });
const site = {
  formatVersion: 2,
  edition: 2027,
  site: {
    settings: { siteName: 'Kávézó Ωmega' },
    pages: [{ id: 'home', name: 'Főoldal', sections: [{ id: 'sec-a', background: { type: 'color', value: '#ffffff' }, padding: 'medium', rows: [
      { id: 'row-a', elements: [image(0), image(1)] },
      { id: 'row-b', elements: [image(2), image(3)] },
    ] }] }],
  },
};

// Tell where the backup is: "local storage", "IndexedDB" (marker and record), "IndexedDB
// without its marker" (a local storage too full to take even the marker) or null.
const backupPlace = () => new Promise((resolve) => {
  if (localStorage.getItem('cobbleweb-autosave-2027') !== null) { resolve('local storage'); return; }
  const request = indexedDB.open('cobbleweb', 1);
  request.onupgradeneeded = () => request.result.createObjectStore('autosave');
  request.onsuccess = () => {
    const read = request.result.transaction('autosave').objectStore('autosave').get('cobbleweb-autosave-2027');
    read.onsuccess = () => {
      request.result.close();
      // The marker is read after the record: a backup written while this read waited has set
      // its marker before its record, so a record found here with no marker has none.
      const marked = localStorage.getItem('cobbleweb-backup-in-indexeddb-2027') === '1';
      resolve(read.result ? (marked ? 'IndexedDB' : 'IndexedDB without its marker') : null);
    };
  };
});

editorTest('a project with pictures is backed up, and the next start offers it back whole', async (editor) => {
  await editor.openProject(site, 'kavezo.loomwell');
  await editor.waitFor(() => document.querySelectorAll('#canvas [data-el-id^="el-pic-"]').length === 4);
  await editor.click('#ptAdd');
  const place = await editor.waitFor(backupPlace);
  if (editor.engine === 'webkit') assert.equal(place, 'IndexedDB', 'too large for local storage in WebKitGTK');

  // The next start: the program itself in WebKitGTK; a reload in Chromium, which hands a closed
  // page's last local storage writes to other pages only after a while.
  if (editor.engine === 'webkit') await editor.restart();
  else await editor.reload();
  await editor.waitFor(() => document.getElementById('restoreDialog')?.open);
  assert.match(await editor.text('#restoreBody'), /^Your changes to kavezo\.loomwell from \d\d:\d\d weren't saved\. Restore them\?$/);
  await editor.click('#restoreYes');
  await editor.waitFor(() => document.getElementById('fileName').innerText === 'Recovered kavezo, not saved yet');
  assert.equal(await editor.evaluate(() => document.title), '*kavezo - Loomwell 2027');
  assert.equal(await editor.evaluate(() => document.querySelectorAll('.pTab').length), 2);
  const sources = await editor.evaluate(() => [...document.querySelectorAll('#canvas [data-el-id^="el-pic-"] img')].length);
  assert.equal(sources, 4, 'every picture came back');
}, { engineSensitive: true });

// Fill local storage to the brim with items of its own, as other pages of the origin may.
function fillLocalStorage() {
  let size = 1 << 20;
  for (let n = 0; size >= 1;) {
    try {
      localStorage.setItem(`filler-${n}`, 'f'.repeat(size));
      n += 1;
    } catch {
      size = Math.floor(size / 2);
    }
  }
}

const pictureless = structuredClone(site);
pictureless.site.pages[0].sections[0].rows = [];

// With local storage full to the brim even the name of the project's file finds no room there.
for (const { storage, fill, place, label } of [
  { storage: 'room in local storage', fill: false, place: 'local storage', label: 'Recovered kavezo, not saved yet' },
  { storage: 'local storage full', fill: true, place: 'IndexedDB without its marker', label: 'Recovered work, not saved yet' },
]) {
  desktopTest(`after kill -9 of the whole program the next start offers the backup (${storage})`, async (program) => {
    await program.openProject(pictureless, 'kavezo.loomwell');
    await program.waitFor(() => document.getElementById('fileName').innerText === 'Opened from kavezo');
    if (fill) await program.evaluate(fillLocalStorage);
    await program.click('#ptAdd');
    assert.equal(await program.waitFor(backupPlace), place);
    // A crash a moment after the backup was written, not in the middle of writing it.
    await sleep(2000);
    await program.crashAndRestart();
    await program.waitFor(() => document.getElementById('restoreDialog')?.open);
    await program.click('#restoreYes');
    await program.waitFor((text) => document.getElementById('fileName').innerText === text, label);
    assert.equal(await program.evaluate(() => document.querySelectorAll('.pTab').length), 2, 'the added page came back');
  });
}

// Wait until the window's title is the one given.
async function titled(program, title) {
  const end = Date.now() + 10_000;
  while ((await program.windowTitle()) !== title && Date.now() < end) await sleep(100);
  assert.equal(await program.windowTitle(), title);
}

desktopTest('a project opened from its file and restored after kill -9 is still that file: starred, and Save writes over it', async (program) => {
  const folder = join(program.home, 'sites');
  const file = join(folder, 'cafe.loomwell');
  await mkdir(folder);
  await writeFile(file, JSON.stringify(pictureless, null, 2));
  await program.restart([file]);
  await program.waitFor(() => document.getElementById('fileName').innerText === 'cafe');
  await program.click('#ptAdd');
  assert.equal(await program.waitFor(backupPlace), 'local storage');
  await sleep(2000);
  await program.crashAndRestart();

  await program.waitFor(() => document.getElementById('restoreDialog')?.open);
  assert.match(await program.text('#restoreBody'), /^Your changes to cafe\.loomwell from \d\d:\d\d weren't saved\. Restore them\?$/);
  await program.click('#restoreYes');
  await program.waitFor(() => document.getElementById('fileName').innerText === 'cafe');
  assert.equal(await program.text('#status'), 'Unsaved changes');
  await titled(program, '*cafe - Loomwell 2027');

  await program.press('Control+s');
  await program.waitFor(() => document.getElementById('status').innerText === 'No unsaved changes');
  await titled(program, 'cafe - Loomwell 2027');
  assert.equal(JSON.parse(await readFile(file, 'utf8')).site.pages.length, 2, 'the restored page is in the file');
  assert.deepEqual(await readdir(folder), ['cafe.loomwell'], 'no second file beside it');
});
