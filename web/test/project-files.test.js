import './support/dom.js';
import test from 'node:test';
import assert from 'node:assert/strict';
import { state } from '../editor/state.js';
import { edit } from '../editor/edit.js';
import { clearHistory, historyState } from '../editor/project/history.js';
import { file, resetFileState } from '../editor/project/file-state.js';
import {
  closeRequested, connectFiles, currentFileLabel, open, openChosenFile, openHostFile, save, startNewDocument,
} from '../editor/project/files.js';
import { undo } from '../editor/project/undo.js';

const docText = (siteName, pages = 1) => JSON.stringify({
  formatVersion: 2, edition: 2027,
  site: { settings: { siteName }, pages: Array.from({ length: pages }, (_, n) => ({ id: n ? `pg-${n}` : 'home', name: `P${n}`, sections: [] })) },
});

// A file handle that keeps what was written, or refuses with `refusal`.
function fakeHandle(name, refusal) {
  const handle = {
    name, kind: 'file', written: [],
    async createWritable() {
      const chunks = [];
      return {
        write: async (text) => { chunks.push(text); },
        close: async () => { if (refusal) throw refusal; handle.written.push(chunks.join('')); },
      };
    },
  };
  return handle;
}

let world;
function setUp({ picker = null, host = null, answers = [] } = {}) {
  world = { messages: [], downloads: [], asked: [], answers: [...answers], cleared: 0, inputs: 0, picker };
  connectFiles({
    host,
    pickSaveFile: picker && (async (options) => { world.pickerOptions = options; return picker(options); }),
    pickOpenFile: null,
    chooseWithInput: () => { world.inputs += 1; },
    download: (text, name) => world.downloads.push({ text, name }),
    message: (title, text) => world.messages.push(`${title}: ${text}`),
    askUnsaved: async (question) => { world.asked.push(question); return world.answers.shift() ?? 'cancel'; },
    autosave: { clear: async () => { world.cleared += 1; } },
  });
  state.doc = JSON.parse(docText('Start'));
  state.pageId = 'home';
  state.selection = null;
  clearHistory();
  resetFileState();
}
const change = (name = 'Changed') => edit((doc) => { doc.site.settings.siteName = name; });
const aborted = () => Object.assign(new Error('The user aborted a request.'), { name: 'AbortError' });

test('a change sets the unsaved flag; Save through the save handle writes the project file and clears it', async () => {
  const handle = fakeHandle('shop.loomwell');
  setUp({ picker: async () => assert.fail('no dialog with a save handle') });
  await openHostFile({ name: 'shop.loomwell', text: docText('Shop', 2), handle });
  assert.equal(currentFileLabel().text, 'shop');
  change('Shop & Co');
  assert.equal(file.unsaved, true);
  assert.ok(await save());
  assert.equal(file.unsaved, false);
  const written = JSON.parse(handle.written[0]);
  assert.equal(written.formatVersion, 6);
  assert.equal(written.site.settings.siteName, 'Shop & Co');
  assert.match(handle.written[0], /^\{\n {2}"formatVersion": 6,/);
  assert.ok(world.cleared >= 2);
});

test('a save handle that is refused shows which file and keeps everything unsaved', async () => {
  const cases = [
    ['That file was not chosen in Loomwell.', "Couldn't save: Loomwell wasn't allowed to change “shop.loomwell”. Press Save As to keep your changes in a file you choose."],
    [Object.assign(new Error('no'), { name: 'NotAllowedError' }), "Couldn't save: Loomwell wasn't allowed to change “shop.loomwell”. Press Save As to keep your changes in a file you choose."],
    ['Error writing: No space left on device', "Couldn't save: Something went wrong saving your project. Please try again."],
  ];
  for (const [refusal, message] of cases) {
    setUp({ picker: async () => assert.fail('no dialog') });
    await openHostFile({ name: 'shop.loomwell', text: docText('Shop'), handle: fakeHandle('shop.loomwell', refusal) });
    change();
    assert.equal(await save(), false);
    assert.deepEqual(world.messages, [message]);
    assert.equal(file.unsaved, true);
    assert.equal(file.fileName, 'shop.loomwell');
  }
});

test('the first Save asks with the suggested name; the chosen file becomes the save handle', async () => {
  const chosen = fakeHandle('Bakery.loomwell');
  setUp({ picker: async () => chosen });
  change('Bäckerei Größe');
  assert.ok(await save());
  assert.deepEqual(world.pickerOptions, {
    suggestedName: 'Backerei Groe.loomwell',
    types: [{ description: 'Loomwell project', accept: { 'application/json': ['.loomwell'] } }],
  });
  assert.equal(file.handle, chosen);
  assert.deepEqual(currentFileLabel(), { text: 'Bakery', displayName: 'Bakery', tooltip: 'Save writes to Bakery.loomwell.' });
  change('Again');
  await save();
  assert.equal(chosen.written.length, 2);
  await save({ ask: true });
  assert.equal(chosen.written.length, 3);
  assert.equal(world.pickerOptions.suggestedName, 'Bakery.loomwell');
});

test('a cancelled Save dialog is silent; a failure after choosing keeps the old handle', async () => {
  const old = fakeHandle('old.loomwell');
  setUp({ picker: async () => { throw aborted(); } });
  change();
  assert.equal(await save(), false);
  assert.deepEqual(world.messages, []);
  assert.equal(file.unsaved, true);
  file.handle = old;
  file.fileName = 'old.loomwell';
  connectFiles({ pickSaveFile: async () => fakeHandle('new.loomwell', 'disk gone') });
  assert.equal(await save({ ask: true }), false);
  assert.deepEqual(world.messages, ["Couldn't save: Something went wrong saving your project. Please try again."]);
  assert.equal(file.handle, old);
});

test('without a picker Save downloads under the suggested, then the same, name', async () => {
  setUp();
  change('  ');
  assert.ok(await save());
  change('Other name');
  await save({ ask: true });
  assert.deepEqual(world.downloads.map((d) => d.name), ['My Site.loomwell', 'My Site.loomwell']);
  assert.equal(JSON.parse(world.downloads[1].text).site.settings.siteName, 'Other name');
  assert.equal(currentFileLabel().text, 'Downloaded as My Site');
  assert.equal(file.unsaved, false);
});

test('a change made while a save was being written stays unsaved', async () => {
  let finishWrite;
  const slow = {
    name: 'slow.loomwell',
    createWritable: async () => ({ write: async () => {}, close: () => new Promise((resolve) => { finishWrite = resolve; }) }),
  };
  setUp({ picker: async () => slow });
  change('First');
  const saving = save();
  await new Promise((resolve) => setImmediate(resolve));
  change('During the save');
  finishWrite();
  assert.ok(await saving);
  assert.equal(file.unsaved, true);
  assert.equal(file.handle, slow);
  assert.equal(world.cleared, 0);
});

test('opening old.cobbleweb in the browser: "Opened from old.cobbleweb", and Save suggests old.loomwell', async () => {
  setUp({ picker: async () => { throw aborted(); } });
  await open();
  assert.equal(world.inputs, 1);
  const chosen = { name: 'old.cobbleweb', text: async () => docText('Old') };
  assert.ok(await openChosenFile(chosen));
  assert.equal(currentFileLabel().text, 'Opened from old.cobbleweb');
  assert.equal(file.handle, null);
  await save();
  assert.equal(world.pickerOptions.suggestedName, 'old.loomwell');
});

test('files that do not open show why and change nothing', async () => {
  const cases = [
    [{ name: 'a.loomwell', text: async () => 'not json' }, "That file doesn't open: This doesn't look like a Loomwell project file."],
    [{ name: 'b.loomwell', text: async () => '{"formatVersion":9,"site":{}}' }, 'Newer version needed: This project was made with a newer version of Loomwell. Please use the latest edition to open it.'],
    [{ name: 'c.loomwell', text: async () => { throw new Error('gone'); } }, "That file doesn't open: Loomwell couldn't read that file. Is it still there?"],
  ];
  for (const [chosen, message] of cases) {
    setUp();
    change('Mine');
    assert.equal(await openChosenFile(chosen), false);
    assert.deepEqual(world.messages, [message]);
    assert.equal(state.doc.site.settings.siteName, 'Mine');
    assert.equal(file.unsaved, true);
  }
  setUp({ host: { pickProjectFile: async () => { throw 'No such file'; } } });
  await open();
  assert.deepEqual(world.messages, ["That file doesn't open: Loomwell couldn't read that file. Is it still there?"]);
});

test('the guard: Cancel keeps the document; Don\'t Save replaces it and empties the history', async () => {
  setUp();
  change('Mine');
  world.answers = ['cancel'];
  assert.equal(await openHostFile({ name: 'shop.loomwell', text: docText('Shop') }), false);
  assert.deepEqual(world.asked, [{ mode: 'replace', reason: 'Opening “shop.loomwell” replaces the page, and Undo can\'t bring it back.' }]);
  assert.equal(state.doc.site.settings.siteName, 'Mine');
  assert.equal(file.unsaved, true);
  world.answers = ['discard'];
  assert.ok(await openHostFile({ name: 'shop.loomwell', text: docText('Shop') }));
  assert.equal(state.doc.site.settings.siteName, 'Shop');
  assert.equal(file.unsaved, false);
  assert.deepEqual(historyState(), { canUndo: false, canRedo: false });
});

test('the guard: Save First followed by a cancelled Save dialog keeps the document', async () => {
  setUp({ picker: async () => { throw aborted(); } });
  change('Mine');
  world.answers = ['save'];
  assert.equal(await openHostFile({ name: 'shop.loomwell', text: docText('Shop') }), false);
  assert.equal(state.doc.site.settings.siteName, 'Mine');
  world.answers = ['save'];
  connectFiles({ pickSaveFile: async () => fakeHandle('mine.loomwell') });
  assert.ok(await openHostFile({ name: 'shop.loomwell', text: docText('Shop') }));
  assert.equal(state.doc.site.settings.siteName, 'Shop');
});

test('closing: no question without changes; Save cancelled keeps the window; Don\'t Save clears the autosave', async () => {
  setUp({ picker: async () => { throw aborted(); } });
  assert.equal(await closeRequested(), true);
  change('Mine');
  world.answers = ['save'];
  assert.equal(await closeRequested(), false);
  assert.deepEqual(world.asked.at(-1), { mode: 'close', name: null });
  world.answers = ['cancel'];
  assert.equal(await closeRequested(), false);
  world.answers = ['discard'];
  const first = closeRequested();
  assert.equal(closeRequested(), first);
  assert.equal(await first, true);
  assert.equal(world.cleared, 1);
});

test('a new document can be undone back to the previous one, which counts as unsaved', async () => {
  setUp();
  change('Mine');
  await startNewDocument(JSON.parse(docText('')), { name: 'Café / Restaurant', bizName: "Your Café's Name" });
  assert.equal(file.unsaved, false);
  assert.equal(currentFileLabel().text, 'Café template, not saved yet');
  undo();
  assert.equal(state.doc.site.settings.siteName, 'Mine');
  assert.equal(file.unsaved, true);
});

test('Save pressed again while the Save dialog is open asks only once', async () => {
  let asked = 0;
  let choose;
  setUp({ picker: () => { asked += 1; return new Promise((resolve) => { choose = resolve; }); } });
  change();
  const first = save();
  const second = save();
  assert.equal(second, first);
  await new Promise((resolve) => setImmediate(resolve));
  choose(fakeHandle('once.loomwell'));
  assert.ok(await first);
  assert.equal(asked, 1);
});
