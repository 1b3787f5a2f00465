// The two-engine layer itself: each primitive of the common driver surface
// does what a person would do, in Chromium and in the real program alike.
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { editorTest } from './driver/engines.mjs';

// A small editing fixture: an editable box, a key log and a drag source and target.
const fixture = `
  <div id="box" contenteditable style="width:400px;min-height:3em;border:1px solid #888;padding:4px"></div>
  <p id="keys"></p>
  <p><span id="source" draggable="true" style="display:inline-block;padding:12px;background:#fc6">drag me</span></p>
  <div id="target" style="width:240px;height:120px;margin-top:120px;border:2px dashed #444">drop here</div>`;

// Log every key with its modifiers and every completed drop, in the page.
function listen() {
  window.__keys = [];
  window.__drops = [];
  document.addEventListener('keydown', (e) => {
    window.__keys.push([e.ctrlKey && 'Control', e.shiftKey && 'Shift', e.key].filter(Boolean).join('+'));
  });
  const source = document.getElementById('source');
  source.addEventListener('dragstart', (e) => e.dataTransfer.setData('text/plain', 'the source'));
  const target = document.getElementById('target');
  target.addEventListener('dragover', (e) => e.preventDefault());
  target.addEventListener('drop', (e) => {
    e.preventDefault();
    const box = target.getBoundingClientRect();
    const inside = e.clientX >= box.left && e.clientX <= box.right && e.clientY >= box.top && e.clientY <= box.bottom;
    window.__drops.push({ text: e.dataTransfer.getData('text/plain'), inside });
  });
}

async function openFixture(editor) {
  await editor.fixture(fixture);
  await editor.evaluate(listen);
}

editorTest('the editor opens fresh on the built page with empty storage', async (editor) => {
  assert.equal(await editor.evaluate(() => document.title), 'Loomwell 2027');
  assert.equal(await editor.evaluate(() => localStorage.length), 0);
  assert.match(await editor.text('#btnAbout'), /Loomwell/);
  assert.equal(await editor.attribute('html', 'lang'), 'en');
  assert.equal(await editor.attribute('html', 'data-missing'), null);
  // Scripts may wait; errors in the page reach the test as errors.
  assert.equal(await editor.evaluate(async (a, b) => new Promise((r) => setTimeout(() => r(a + b), 20)), 2, 3), 5);
  await assert.rejects(editor.evaluate(() => { throw new Error('page fault'); }), /page fault/);
}, { engineSensitive: true });

editorTest('a click places the caret and typed text and shortcuts reach the page', async (editor) => {
  await openFixture(editor);
  await editor.click('#box');
  await editor.type('Café au lait');
  assert.equal(await editor.text('#box'), 'Café au lait');
  // Select the last word with the keyboard and type over it.
  for (let i = 0; i < 4; i++) await editor.press('Shift+ArrowLeft');
  await editor.type('noir');
  assert.equal(await editor.text('#box'), 'Café au noir');
  await editor.press('Control+a');
  const keys = await editor.evaluate(() => window.__keys);
  assert.ok(keys.includes('Shift+ArrowLeft'), keys.join(' '));
  assert.ok(keys.includes('Control+a'), keys.join(' '));
  assert.equal(await editor.evaluate(() => getSelection().toString()), 'Café au noir');
}, { engineSensitive: true });

// Engine difference: WebKitGTK binds no key to undoing typing in an editable element (it
// delivers the keydown and changes nothing, real X keys alike); Chromium does it natively.
// The editor's shortcuts run the engine's undo command for Ctrl+Z in anything editable, so
// the key undoes the typing in both; the undo and redo commands themselves work in both.
editorTest('undo of typing: Ctrl+Z undoes it in both engines, through the undo command', async (editor) => {
  await openFixture(editor);
  await editor.click('#box');
  await editor.type('Open daily');
  await editor.press('Control+z');
  assert.ok((await editor.evaluate(() => window.__keys)).includes('Control+z'));
  assert.equal(await editor.text('#box'), '');
  await editor.evaluate(() => document.execCommand('redo'));
  assert.equal(await editor.text('#box'), 'Open daily');
  await editor.evaluate(() => document.execCommand('undo'));
  assert.equal(await editor.text('#box'), '');
}, { engineSensitive: true });

editorTest('an HTML drag and drop completes with the real pointer', async (editor) => {
  await openFixture(editor);
  await editor.drag('#source', '#target');
  assert.deepEqual(await editor.waitFor(() => window.__drops.length > 0 && window.__drops), [{ text: 'the source', inside: true }]);
}, { engineSensitive: true });

editorTest('stored values survive a reload and a restart', async (editor) => {
  await editor.evaluate(() => localStorage.setItem('loomwell-e2e', 'kept ✓'));
  await editor.reload();
  assert.equal(await editor.evaluate(() => localStorage.getItem('loomwell-e2e')), 'kept ✓');
  await editor.restart();
  assert.equal(await editor.evaluate(() => localStorage.getItem('loomwell-e2e')), 'kept ✓');
}, { engineSensitive: true });

editorTest('a screenshot is a PNG of the page as shown', async (editor) => {
  const folder = await mkdtemp(join(tmpdir(), 'loomwell-shot-'));
  try {
    const path = join(folder, 'page.png');
    await editor.screenshot(path);
    const png = await readFile(path);
    assert.deepEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')]);
    // Width and height from the IHDR chunk: the page's viewport.
    const size = [png.readUInt32BE(16), png.readUInt32BE(20)];
    assert.deepEqual(size, await editor.evaluate(() => [innerWidth * devicePixelRatio, innerHeight * devicePixelRatio]));
  } finally {
    await rm(folder, { recursive: true, force: true });
  }
}, { engineSensitive: true });

// What the page meets differently in the two engines, measured here so that a
// change of either engine shows: the editor must allow for each of these.
editorTest('engine differences the editor has to allow for', async (editor) => {
  await editor.fixture('<div id="plain" contenteditable="plaintext-only" style="min-height:40px;width:300px"></div>');
  await editor.click('#plain');
  await editor.type('a\nb');
  const seen = {
    plaintextEnter: await editor.html('#plain'),
    ...await editor.evaluate(() => {
      const canvas = Object.assign(document.createElement('canvas'), { width: 4, height: 4 });
      return {
        webpEncoding: canvas.toDataURL('image/webp').slice(5, 15),
        storageManager: typeof navigator.storage?.estimate,
        stackNamesMessage: String(new Error('why').stack).includes('why'),
      };
    }),
  };
  const expected = {
    // Enter in plain-text editing: a line feed in Chromium, a <br> in WebKitGTK.
    chromium: { plaintextEnter: 'a\nb', webpEncoding: 'image/webp', storageManager: 'function', stackNamesMessage: true },
    // No WebP encoder (PNG comes back), no StorageManager unless the host enables it,
    // and an error's stack lists only frames: read error.message, never the stack.
    webkit: { plaintextEnter: 'a<br>b', webpEncoding: 'image/png;', storageManager: 'undefined', stackNamesMessage: false },
  };
  assert.deepEqual(seen, expected[editor.engine]);
}, { engineSensitive: true });
