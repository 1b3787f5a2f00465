import test from 'node:test';
import assert from 'node:assert/strict';
import { AUTOSAVE_KEY, MARKER_KEY, ORIGIN_KEY, makeAutosave, readOrigin } from '../editor/project/autosave.js';

// Local storage that holds at most `room` characters, then refuses as browsers do.
function fakeStorage(room = Infinity) {
  const items = new Map();
  return {
    items,
    room,
    getItem: (key) => (items.has(key) ? items.get(key) : null),
    setItem(key, value) {
      const others = [...items].filter(([k]) => k !== key).reduce((sum, [k, v]) => sum + k.length + v.length, 0);
      if (others + key.length + value.length > this.room) throw Object.assign(new Error('full'), { name: 'QuotaExceededError', code: 22 });
      items.set(key, String(value));
    },
    removeItem: (key) => items.delete(key),
  };
}

// The IndexedDB record; each call can be held back and settled by the test.
function fakeBackup() {
  const backup = {
    record: undefined,
    failPut: false,
    held: [],
    hold: false,
    put(text) {
      const settle = () => {
        if (backup.failPut) throw new Error('IndexedDB refused');
        backup.record = text;
      };
      if (!backup.hold) return Promise.resolve().then(settle);
      return new Promise((resolve, reject) => backup.held.push(() => { try { resolve(settle()); } catch (e) { reject(e); } }));
    },
    get: () => Promise.resolve(backup.record),
    remove() { backup.record = undefined; return Promise.resolve(); },
  };
  return backup;
}

function setUp({ room = Infinity, fileName = null, now = () => 1_765_700_000_000 } = {}) {
  const storage = fakeStorage(room);
  const backup = fakeBackup();
  const warnings = [];
  let text = '{"formatVersion":2}';
  const autosave = makeAutosave({
    storage, backup, currentText: () => text, currentFileName: () => fileName, now,
    warn: (message) => { warnings.push(message.title); return true; },
  });
  return { storage, backup, warnings, autosave, setText: (t) => { text = t; } };
}

test('a write that fits goes to local storage', async () => {
  const { storage, backup, autosave } = setUp();
  await autosave.write();
  assert.equal(storage.getItem(AUTOSAVE_KEY), '{"formatVersion":2}');
  assert.equal(storage.getItem(MARKER_KEY), null);
  assert.equal(backup.record, undefined);
  assert.equal(await autosave.find(), '{"formatVersion":2}');
  assert.equal(autosave.marked(), true);
});

test('with local storage full the autosave goes to IndexedDB under the marker; the next fitting write removes both', async () => {
  const { storage, backup, autosave, setText } = setUp({ room: 100 });
  setText(`{"big":"${'x'.repeat(200)}"}`);
  await autosave.write();
  assert.equal(storage.getItem(AUTOSAVE_KEY), null);
  assert.equal(storage.getItem(MARKER_KEY), '1');
  assert.match(backup.record, /^\{"big"/);
  assert.match(await autosave.find(), /^\{"big"/);
  assert.equal(autosave.marked(), true, 'the marker tells of it');
  setText('{"small":1}');
  await autosave.write();
  assert.equal(storage.getItem(AUTOSAVE_KEY), '{"small":1}');
  assert.equal(storage.getItem(MARKER_KEY), null);
  assert.equal(backup.record, undefined);
});

test('with local storage too full even for the marker the backup is still found in IndexedDB, and clearing removes it', async () => {
  const { storage, backup, autosave, setText } = setUp({ room: 30 });
  storage.setItem('filler', 'f'.repeat(24));
  setText('{"formatVersion":2,"pages":2}');
  await autosave.write();
  assert.equal(storage.getItem(MARKER_KEY), null, 'no room for the marker');
  assert.equal(autosave.marked(), false);
  assert.equal(await autosave.find(), '{"formatVersion":2,"pages":2}');
  await autosave.clear();
  await Promise.resolve();
  assert.equal(backup.record, undefined);
  assert.equal(await autosave.find(), null);
});

test('when both storages fail the backup is dropped and the person is warned once', async () => {
  const { storage, backup, warnings, autosave, setText } = setUp({ room: 10 });
  backup.failPut = true;
  setText('x'.repeat(50));
  await autosave.write();
  await autosave.write();
  assert.deepEqual(warnings, ['Automatic backup stopped']);
  assert.equal(storage.getItem(MARKER_KEY), null);
  assert.equal(await autosave.find(), null);
});

test('no warning while a dialog is open; it comes with the next failure', async () => {
  const storage = fakeStorage(10);
  const backup = fakeBackup();
  backup.failPut = true;
  const shown = [];
  let dialogOpen = true;
  const autosave = makeAutosave({
    storage, backup, currentText: () => 'x'.repeat(50), warn: (m) => { if (dialogOpen) return false; shown.push(m.text); return true; },
  });
  await autosave.write();
  dialogOpen = false;
  await autosave.write();
  await autosave.write();
  assert.deepEqual(shown, ["This project has grown too large for the browser's automatic backup. Save often."]);
});

test('a storage failure that is not "full" drops the backup without a warning', async () => {
  const storage = fakeStorage();
  storage.setItem = (key) => { if (key === AUTOSAVE_KEY) throw Object.assign(new Error('denied'), { name: 'SecurityError' }); };
  const backup = fakeBackup();
  backup.failPut = true;
  const warnings = [];
  const autosave = makeAutosave({ storage, backup, currentText: () => '{}', warn: (m) => warnings.push(m) });
  await autosave.write();
  assert.deepEqual(warnings, []);
});

test('a late failure of an older write does not undo a newer backup', async () => {
  const { storage, backup, warnings, autosave, setText } = setUp({ room: 60 });
  backup.hold = true;
  setText('older'.repeat(10));
  const older = autosave.write();
  setText('newer'.repeat(10));
  const newer = autosave.write();
  backup.failPut = true;
  backup.held.shift()();
  await older;
  backup.failPut = false;
  backup.held.shift()();
  await newer;
  assert.equal(storage.getItem(MARKER_KEY), '1');
  assert.equal(backup.record, 'newer'.repeat(10));
  assert.deepEqual(warnings, []);
});

test('a late failure after a clearing leaves the clearing alone', async () => {
  const { storage, backup, warnings, autosave, setText } = setUp({ room: 60 });
  setText('z'.repeat(100));
  backup.hold = true;
  backup.failPut = true;
  const writing = autosave.write();
  await autosave.clear();
  backup.held.shift()();
  await writing;
  assert.deepEqual(warnings, []);
  assert.equal(storage.getItem(MARKER_KEY), null);
});

test('clearing removes the local copy, the marker and the IndexedDB record', async () => {
  const { storage, backup, autosave, setText } = setUp({ room: 100 });
  setText('y'.repeat(200));
  await autosave.write();
  await autosave.clear();
  assert.deepEqual([storage.getItem(AUTOSAVE_KEY), storage.getItem(MARKER_KEY), backup.record], [null, null, undefined]);
  assert.equal(await autosave.find(), null);
  assert.equal(autosave.marked(), false);
});

test('each write records the project file\'s name and the time; clearing forgets them', async () => {
  let time = 1_765_700_000_000;
  const { storage, autosave } = setUp({ fileName: 'cafe.loomwell', now: () => time });
  assert.deepEqual(autosave.origin(), { fileName: null, time: null }, 'nothing before the first write');
  await autosave.write();
  time += 60_000;
  await autosave.write();
  assert.deepEqual(autosave.origin(), { fileName: 'cafe.loomwell', time: 1_765_700_060_000 });
  await autosave.clear();
  assert.equal(storage.getItem(ORIGIN_KEY), null);
  assert.deepEqual(autosave.origin(), { fileName: null, time: null });
});

test('a backup of a project never saved records no name, and a stored origin that is not sound reads as unknown', async () => {
  const { autosave } = setUp();
  await autosave.write();
  assert.deepEqual(autosave.origin(), { fileName: null, time: 1_765_700_000_000 });
  const cases = [
    [null, { fileName: null, time: null }],
    ['not json', { fileName: null, time: null }],
    ['{"fileName":"shop.loomwell","time":"10:42"}', { fileName: 'shop.loomwell', time: null }],
    ['{"fileName":"   ","time":5}', { fileName: null, time: 5 }],
    [JSON.stringify({ fileName: 'a\nb.loomwell', time: -1 }), { fileName: null, time: null }],
    [JSON.stringify({ fileName: 'x'.repeat(300) }), { fileName: null, time: null }],
    [JSON.stringify({ fileName: ['cafe.loomwell'], time: 7 }), { fileName: null, time: 7 }],
  ];
  for (const [text, origin] of cases) assert.deepEqual(readOrigin(text), origin, String(text));
});

test('a marker without a record is removed when looking at start-up', async () => {
  const { storage, autosave } = setUp();
  storage.setItem(MARKER_KEY, '1');
  assert.equal(await autosave.find(), null);
  assert.equal(storage.getItem(MARKER_KEY), null);
});

test('a failed read counts as no autosave and removes the marker', async () => {
  const { storage, backup, autosave } = setUp();
  storage.setItem(MARKER_KEY, '1');
  backup.get = () => Promise.reject(new Error('IndexedDB would not open'));
  assert.equal(await autosave.find(), null);
  assert.equal(storage.getItem(MARKER_KEY), null);
});

test('a read slower than 2 seconds is given up at start-up, keeps the marker and arrives late', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const { storage, backup, autosave } = setUp();
  storage.setItem(MARKER_KEY, '1');
  let arrive;
  backup.get = () => new Promise((resolve) => { arrive = resolve; });
  assert.equal(autosave.late(), null, 'nothing is late before looking');
  const looking = autosave.find();
  await Promise.resolve();
  t.mock.timers.tick(2000);
  assert.equal(await looking, null);
  assert.equal(storage.getItem(MARKER_KEY), '1');
  const late = autosave.late();
  assert.equal(autosave.late(), null, 'the late read is handed over once');
  arrive('{"formatVersion":2}');
  assert.equal(await late, '{"formatVersion":2}');
});

test('a late read that finds nothing leaves the marker of a backup written meanwhile', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const { storage, backup, autosave, setText } = setUp({ room: 100 });
  let arrive;
  backup.get = () => new Promise((resolve) => { arrive = resolve; });
  const looking = autosave.find();
  await Promise.resolve();
  t.mock.timers.tick(2000);
  assert.equal(await looking, null);
  setText('z'.repeat(200));
  await autosave.write();
  arrive(undefined);
  assert.equal(await autosave.late(), null);
  assert.deepEqual([storage.getItem(MARKER_KEY), backup.record], ['1', 'z'.repeat(200)]);
});

test('a burst of changes makes one write 600 ms after the last', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const { storage, autosave, setText } = setUp();
  for (let n = 0; n < 5; n++) {
    setText(`{"n":${n}}`);
    autosave.schedule();
    t.mock.timers.tick(500);
  }
  assert.equal(storage.getItem(AUTOSAVE_KEY), null);
  t.mock.timers.tick(100);
  assert.equal(storage.getItem(AUTOSAVE_KEY), '{"n":4}');
  autosave.schedule();
  await autosave.clear();
  t.mock.timers.tick(1000);
  assert.equal(storage.getItem(AUTOSAVE_KEY), null);
});
