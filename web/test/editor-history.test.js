import test from 'node:test';
import assert from 'node:assert/strict';
import { state } from '../editor/state.js';
import { edit, editInStep, closeStep } from '../editor/edit.js';
import { clearHistory, historyState, stepBack, stepForward } from '../editor/project/history.js';

function start(pages = [{ id: 'home', name: 'Home', sections: [] }]) {
  state.doc = { formatVersion: 2, edition: 2027, site: { settings: {}, pages } };
  state.pageId = pages[0].id;
  state.openStep = false;
  clearHistory();
}

const rename = (name) => edit((doc) => { doc.site.pages[0].name = name; });

test('after 60 changes only the last 50 can be undone', () => {
  start();
  for (let n = 1; n <= 60; n++) rename(`Page ${n}`);
  let undone = 0;
  while (stepBack()) undone++;
  assert.equal(undone, 50);
  assert.equal(state.doc.site.pages[0].name, 'Page 10');
});

test('a change that finds nothing to do leaves no step and keeps the redo stack', () => {
  start();
  rename('A');
  stepBack();
  assert.equal(edit(() => false), false);
  assert.deepEqual(historyState(), { canUndo: false, canRedo: true });
  assert.ok(stepForward());
  assert.equal(state.doc.site.pages[0].name, 'A');
});

test('a real change after an undo empties the redo stack', () => {
  start();
  rename('A');
  stepBack();
  rename('B');
  assert.deepEqual(historyState(), { canUndo: true, canRedo: false });
});

test('typing in one step is undone as a whole', () => {
  start();
  for (const name of ['C', 'Ca', 'Caf', 'Café']) editInStep((doc) => { doc.site.pages[0].name = name; });
  closeStep();
  stepBack();
  assert.equal(state.doc.site.pages[0].name, 'Home');
  assert.equal(historyState().canUndo, false);
});

test('undoing a change made on another page shows that page', () => {
  start([{ id: 'home', name: 'Home', sections: [] }, { id: 'pg-b', name: 'B', sections: [] }]);
  state.pageId = 'pg-b';
  edit((doc) => { doc.site.pages[1].name = 'Prices'; });
  state.pageId = 'home';
  stepBack();
  assert.equal(state.pageId, 'pg-b');
  assert.equal(state.doc.site.pages[1].name, 'B');
});
