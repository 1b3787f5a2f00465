import './support/dom.js';
import test from 'node:test';
import assert from 'node:assert/strict';
import { state } from '../editor/state.js';
import { clearHistory } from '../editor/project/history.js';
import { edit } from '../editor/edit.js';
import { file, resetFileState } from '../editor/project/file-state.js';
import { connectFiles, currentFileLabel, save } from '../editor/project/files.js';
import { STARTUP_KEY, makeStartup, readStartupChoice } from '../editor/project/startup.js';

const docText = (siteName) => JSON.stringify({ formatVersion: 2, edition: 2027, site: { settings: { siteName }, pages: [{ id: 'home', name: 'Home', sections: [] }] } });
const hostFile = (siteName) => ({ name: `${siteName}.loomwell`, text: docText(siteName), handle: { name: `${siteName}.loomwell`, createWritable: async () => ({}) } });

// A start-up whose every surrounding is recorded in `log`; `restore` settles the restore offer.
// `marked` says local storage holds the backup or its marker (a backup found without it lay in IndexedDB alone).
function setUp({ host = {}, saved = null, marked = saved !== null, late = null, stored = null, answers = [], origin = { fileName: null, time: null }, pickSaveFile = null } = {}) {
  const log = [];
  let answerRestore;
  const storage = new Map(stored ? [[STARTUP_KEY, stored]] : []);
  connectFiles({
    host,
    pickSaveFile,
    message: (title) => log.push(`message: ${title}`),
    askUnsaved: async ({ mode }) => { log.push(`asked: ${mode}`); return answers.shift() ?? 'cancel'; },
    autosave: { clear: async () => log.push('autosave cleared') },
    hideGallery: () => log.push('gallery hidden'),
  });
  state.doc = JSON.parse(docText('Starter'));
  state.pageId = 'home';
  clearHistory();
  resetFileState();
  const startup = makeStartup({
    host: { ...host, ready: () => log.push('ready') },
    storage: { getItem: (key) => storage.get(key) ?? null },
    autosave: { find: async () => saved, marked: () => marked, origin: () => origin, late: () => late, clear: async () => log.push('autosave cleared') },
    askRestore: (asked) => new Promise((resolve) => { log.push(`restore offered${asked.fileName ? ` for ${asked.fileName}` : ''}`); answerRestore = resolve; }),
    showGallery: () => log.push('gallery'),
    makeBlankDocument: () => JSON.parse(docText('')),
    message: (title) => log.push(`message: ${title}`),
    rememberSystem: (system) => log.push(`system: ${system}`),
  });
  return { log, startup, restore: (choice) => answerRestore(choice) };
}
const settle = () => new Promise((resolve) => setImmediate(resolve));
const siteName = () => state.doc.site.settings.siteName;

test('the start-up choice: "last" only where the host keeps a last file; anything unknown is the gallery', () => {
  const storage = (value) => ({ getItem: () => value });
  assert.equal(readStartupChoice(storage('blank'), false), 'blank');
  assert.equal(readStartupChoice(storage('last'), true), 'last');
  assert.equal(readStartupChoice(storage('last'), false), 'gallery');
  assert.equal(readStartupChoice(storage('other'), true), 'gallery');
  assert.equal(readStartupChoice({ getItem: () => { throw new Error('locked'); } }, true), 'gallery');
  assert.equal(readStartupChoice(null, true), 'gallery');
});

test('without an autosave or a file the start-up choice decides, and ready is sent once', async () => {
  for (const [stored, expected, name] of [[null, ['gallery', 'ready'], 'Starter'], ['blank', ['ready'], '']]) {
    const { log, startup } = setUp({ stored });
    await startup.run();
    assert.deepEqual(log, expected);
    assert.equal(siteName(), name);
    assert.equal(file.unsaved, false);
  }
});

test('with no launch file named and no backup marked, the gallery and ready come before the host answers', async () => {
  let answerLaunch;
  const { log, startup, restore } = setUp({ saved: docText('Lost work'), marked: false, host: { launchFile: () => new Promise((resolve) => { answerLaunch = resolve; }) } });
  const running = startup.run();
  assert.deepEqual(log, ['gallery', 'ready'], 'shown in the same turn as the run began');
  // A file from a later launch still opens over the gallery; a backup found in IndexedDB alone is offered first.
  answerLaunch(hostFile('Later'));
  await settle();
  assert.deepEqual(log, ['gallery', 'ready', 'restore offered']);
  restore('fresh');
  await running;
  assert.deepEqual(log, ['gallery', 'ready', 'restore offered', 'autosave cleared', 'autosave cleared', 'gallery hidden']);
  assert.equal(siteName(), 'Later');
});

test('a launch file opens at start-up with its save handle and without the gallery', async () => {
  const { log, startup } = setUp({ host: { launchFileWaiting: true, launchFile: async () => hostFile('Shop'), appInfo: async () => ({ system: 'Linux' }) } });
  await startup.run();
  await settle();
  // The system answer arrives in the background, whenever the host gives it.
  assert.deepEqual([...log].sort(), ['autosave cleared', 'gallery hidden', 'ready', 'system: Linux']);
  assert.equal(siteName(), 'Shop');
  assert.equal(currentFileLabel().text, 'Shop');
  assert.ok(file.handle);
});

test('a refused launch file leaves the gallery showing', async () => {
  const { log, startup } = setUp({ host: { launchFileWaiting: true, launchFile: async () => ({ name: 'x.loomwell', text: 'nonsense' }) } });
  await startup.run();
  assert.deepEqual(log, ["message: That file doesn't open", 'gallery', 'ready']);
});

test('"Welcome back": Restore brings the work back as recovered and unsaved; a file that came meanwhile asks first', async () => {
  const { log, startup, restore } = setUp({ saved: docText('Lost work'), answers: ['discard'] });
  const running = startup.run();
  await settle();
  assert.deepEqual(log, ['ready', 'restore offered']);
  startup.receive(hostFile('Later'));
  restore('restore');
  await running;
  assert.deepEqual(log, ['ready', 'restore offered', 'gallery hidden', 'asked: replace', 'autosave cleared', 'gallery hidden']);
  assert.equal(siteName(), 'Later');
});

test('Restore marks recovered work; Start Fresh clears the autosave and goes on to the choice', async () => {
  let { log, startup, restore } = setUp({ saved: docText('Lost work') });
  let running = startup.run();
  await settle();
  restore('restore');
  await running;
  assert.equal(siteName(), 'Lost work');
  assert.equal(file.unsaved, true);
  assert.equal(currentFileLabel().text, 'Recovered work, not saved yet');
  assert.deepEqual(log, ['ready', 'restore offered', 'gallery hidden']);

  ({ log, startup, restore } = setUp({ saved: docText('Lost work'), stored: 'blank' }));
  running = startup.run();
  await settle();
  restore('fresh');
  await running;
  assert.deepEqual(log, ['ready', 'restore offered', 'autosave cleared']);
  assert.equal(siteName(), '');
});

// The host's last file, whose handle records what Save writes through it.
function lastFileHost(name, written) {
  return {
    lastFile: async () => ({ ...hostFile('Cafe'), name, handle: { name, createWritable: async () => ({ write: async (text) => written.push(text), close: async () => {} }) } }),
  };
}

test('Restore of a saved project\'s backup names the file, marks the work changed, and Save writes over the host\'s last file of that name', async () => {
  const written = [];
  const asked = [];
  const pickSaveFile = async (options) => { asked.push(options.suggestedName); throw Object.assign(new Error('cancelled'), { name: 'AbortError' }); };
  const { log, startup, restore } = setUp({
    host: lastFileHost('cafe.loomwell', written), saved: docText('Lost work'), origin: { fileName: 'cafe.loomwell', time: 1 }, pickSaveFile,
  });
  const running = startup.run();
  await settle();
  restore('restore');
  await running;
  assert.deepEqual(log, ['ready', 'restore offered for cafe.loomwell', 'gallery hidden']);
  assert.equal(file.unsaved, true);
  assert.deepEqual(currentFileLabel(), { text: 'cafe', displayName: 'cafe', tooltip: 'Save writes to cafe.loomwell.' });
  assert.equal(await save(), true);
  assert.deepEqual([asked, written.length, JSON.parse(written[0]).site.settings.siteName], [[], 1, 'Lost work']);
  assert.equal(file.unsaved, false);
});

test('Restore of a backup whose file the host no longer has as its last file leaves Save As proposing its name', async () => {
  for (const host of [lastFileHost('other.loomwell', []), { lastFile: async () => ({ missing: 'cafe.loomwell' }) }, { lastFile: async () => { throw new Error('gone'); } }, {}]) {
    const asked = [];
    const pickSaveFile = async (options) => { asked.push(options.suggestedName); throw Object.assign(new Error('cancelled'), { name: 'AbortError' }); };
    const { startup, restore } = setUp({ host, saved: docText('Lost work'), origin: { fileName: 'cafe.loomwell', time: 1 }, pickSaveFile });
    const running = startup.run();
    await settle();
    restore('restore');
    await running;
    assert.equal(currentFileLabel().text, 'Recovered cafe, not saved yet');
    assert.equal(file.handle, null);
    assert.equal(await save(), false);
    assert.deepEqual(asked, ['cafe.loomwell']);
  }
});

test('a backup read that outlasts start-up is offered when it arrives, unless the work changed meanwhile', async () => {
  let arrive;
  let { log, startup, restore } = setUp({ late: new Promise((resolve) => { arrive = resolve; }) });
  await startup.run();
  assert.deepEqual(log, ['gallery', 'ready']);
  arrive(docText('Lost work'));
  await settle();
  restore('restore');
  await settle();
  assert.deepEqual(log, ['gallery', 'ready', 'restore offered', 'gallery hidden']);
  assert.equal(siteName(), 'Lost work');
  assert.equal(currentFileLabel().text, 'Recovered work, not saved yet');

  ({ log, startup } = setUp({ late: new Promise((resolve) => { arrive = resolve; }), stored: 'blank' }));
  await startup.run();
  edit((doc) => { doc.site.settings.siteName = 'New work'; });
  arrive(docText('Lost work'));
  await settle();
  assert.deepEqual(log, ['ready'], 'no offer over newer work');
  assert.equal(siteName(), 'New work');
});

test('a last file that has gone shows the gallery and names it', async () => {
  const { log, startup } = setUp({ stored: 'last', host: { lastFile: async () => ({ missing: '/home/ann/shop.loomwell' }) } });
  await startup.run();
  assert.deepEqual(log, ['gallery', "message: Your last file isn't there", 'ready']);
});

test('the last file opens; a file opened while it was fetched wins', async () => {
  let { startup } = setUp({ stored: 'last', host: { lastFile: async () => hostFile('Last') } });
  await startup.run();
  assert.equal(siteName(), 'Last');

  let answerLast;
  let log;
  ({ log, startup } = setUp({ stored: 'last', host: { lastFile: () => new Promise((resolve) => { answerLast = resolve; }) } }));
  const running = startup.run();
  await settle();
  await startup.receive(hostFile('Arrived'));
  answerLast(hostFile('Last'));
  await running;
  assert.equal(siteName(), 'Arrived');
  assert.deepEqual(log.filter((line) => line === 'ready'), ['ready']);
});
