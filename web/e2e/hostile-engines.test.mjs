// The crafted-file corpus opened in the editor, in Chromium and in the real program: each file
// through the editor's own open path, every page drawn; nothing runs (the
// trap global stays unset, no alert opens, no request reaches the trap server) and the editor
// still answers clicks and adds a section afterwards. The export of each file is checked with
// html-validate in test/hostile-corpus.test.js, by the same pure export the editor runs.
import '../test/support/dom.js';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { after } from 'node:test';
import { editorTest } from './driver/engines.mjs';
import { readDocument } from '../document/read.js';
import { pageList } from '../document/tree.js';
import { renderPageBody } from '../render/index.js';
import { TRAP_GLOBAL, corpusText, hostileCorpus } from '../test/support/hostile-corpus.js';

// A server that notes every request: any request reaching it left the editor on a file's behalf.
const requests = [];
const trapServer = createServer((request, response) => {
  requests.push(request.url);
  response.writeHead(204).end();
});
await new Promise((listening) => trapServer.listen(0, '127.0.0.1', listening));
after(() => new Promise((closed) => trapServer.close(closed)));

const corpus = hostileCorpus({ trap: `http://127.0.0.1:${trapServer.address().port}/trap` });
const batchSize = 70;
const small = corpus.filter((file) => !file.recipe);
const batches = Array.from({ length: Math.ceil(small.length / batchSize) }, (_, n) => small.slice(n * batchSize, (n + 1) * batchSize));

// The sections the canvas should show on each page of a file (null when it is refused).
function expectedSections(file) {
  const { doc } = readDocument(corpusText(file));
  if (!doc) return null;
  return pageList(doc).map((page) => renderPageBody(doc, page, { editing: true }).split('data-section-id=').length - 1);
}

// In the page: open a file as the host hands one over and show each of its pages. Leaves what
// happened in window.__hostileOutcome: the refusal's title, the sections drawn per page, and the
// traps. The canvas is drawn at once on each change; a turn of the event loop lets whatever it
// set off run first.
function openAndDraw(file, trapName) {
  window.__hostileOutcome = null;
  const noted = (outcome) => { window.__hostileOutcome = outcome; };
  run().then(noted, (error) => noted({ error: String(error) }));

  async function run() {
    const text = file.text ?? file.recipe.head + file.recipe.filler.repeat(file.recipe.count) + file.recipe.tail;
    const turn = () => new Promise((wait) => setTimeout(wait, 0));
    const canvas = document.getElementById('canvas');
    const dialog = document.getElementById('msgDialog');
    const traps = () => ({ trap: window[trapName] ?? null, polluted: Object.prototype.polluted ?? null });
    // The canvas is drawn anew when the file opens, which takes this marker away.
    const marker = canvas.appendChild(document.createElement('i'));
    window.Loomwell.openFile({ name: file.name, text });
    while (marker.isConnected && !dialog.open) await new Promise((wait) => setTimeout(wait, 20));
    marker.remove();
    if (dialog.open) {
      const refused = document.getElementById('msgTitle').textContent;
      document.getElementById('msgOk').click();
      return { refused, sections: null, ...traps() };
    }
    const sections = [];
    const tabs = document.querySelectorAll('.pTab').length;
    for (let n = 0; n < tabs; n++) {
      document.querySelectorAll('.pTab')[n].click();
      sections.push(canvas.querySelectorAll('[data-section-id]').length);
      await turn();
    }
    return { refused: null, sections, ...traps() };
  }
}

// Run openAndDraw in the page and poll for its outcome: a 50 MB file takes longer than one
// WebDriver script may.
async function openInEditor(editor, file) {
  const end = Date.now() + 180_000;
  try {
    await editor.evaluate(openAndDraw, file, TRAP_GLOBAL);
    for (;;) {
      const outcome = await editor.evaluate(() => window.__hostileOutcome);
      if (outcome) return outcome;
      if (Date.now() > end) throw new Error('it did not open and draw in 3 minutes');
      await new Promise((wait) => setTimeout(wait, 100));
    }
  } catch (error) {
    throw new Error(`${file.name} (${file.kind}): ${error.message}`);
  }
}

// Watch for alerts: Playwright reports them in Chromium; in the real program an open alert
// makes WebDriver's next command fail, which fails the test.
function watchDialogs(editor) {
  const dialogs = [];
  editor.page?.on('dialog', (dialog) => {
    dialogs.push(dialog.message());
    dialog.dismiss();
  });
  return dialogs;
}

// Use the editor as a person would after the files: add a section and a text, select them.
async function assertStillUsable(editor) {
  const count = (selector) => editor.evaluate((s) => document.querySelectorAll(`#canvas ${s}`).length, selector);
  const sections = await count('[data-section-id]');
  await editor.click('[data-palette="section"]');
  await editor.waitFor((n) => document.querySelectorAll('#canvas [data-section-id]').length === n + 1, sections);
  await editor.click('[data-palette="text"]');
  const text = await editor.waitFor(() => document.querySelector('#canvas [data-selected="true"][data-el-id]')?.dataset.elId);
  // The margin beside the page, halfway down the window: a crafted page with long words can be
  // thousands of pixels tall, and adding the text scrolled the window down to it.
  const y = await editor.evaluate(() => {
    const box = document.getElementById('canvasWrap').getBoundingClientRect();
    return (innerHeight / 2 - box.top) / box.height;
  });
  await editor.click('#canvasWrap', { x: 0.005, y });
  assert.equal(await editor.text('#propTitle'), 'Your website');
  await editor.click(`#canvas [data-el-id="${text}"]`);
  assert.equal(await editor.text('#propTitle'), 'Text');
  assert.equal(await editor.text('#status'), 'Unsaved changes');
}

async function openBatch(editor, files) {
  const dialogs = watchDialogs(editor);
  const seen = requests.length;
  for (const file of files) {
    const outcome = await openInEditor(editor, file);
    assert.equal(outcome.error, undefined, `${file.name} (${file.kind})`);
    assert.deepEqual({ trap: outcome.trap, polluted: outcome.polluted, dialogs }, { trap: null, polluted: null, dialogs: [] }, `${file.name} (${file.kind}) ran script`);
    if (!file.recipe) assert.deepEqual(outcome.sections, expectedSections(file), `${file.name} (${file.kind}): ${outcome.refused ?? 'opened'}`);
    else assert.ok(outcome.sections?.every((n) => n > 0), `${file.name} (${file.kind}) is drawn`);
  }
  assert.deepEqual(requests.slice(seen), [], 'requests that reached the trap server');
  await assertStillUsable(editor);
  assert.deepEqual(dialogs, []);
}

for (const files of batches) {
  editorTest(`crafted files ${files[0].name} to ${files.at(-1).name} run nothing, and the editor still works`, async (editor) => {
    await openBatch(editor, files);
  }, { engineSensitive: true });
}

// The other 50 MB files take minutes each in an engine; test/hostile-corpus.test.js reads them.
editorTest('a file with a 50 MB picture address opens, draws and runs nothing, and the editor still works', async (editor) => {
  await openBatch(editor, corpus.filter((file) => file.field === 'picture'));
}, { engineSensitive: true });
