import test from 'node:test';
import assert from 'node:assert/strict';
import { state } from '../editor/state.js';
import { beginLongChange, closeStep, edit, editArriving, editInStep, finishLongChange } from '../editor/edit.js';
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

test('a change that starts inside another is refused with a clear error, and undo takes the half-made change back', () => {
  start();
  const nested = [
    ['a discrete change', () => edit((doc) => { doc.site.pages[0].name = 'Inner'; })],
    ['typing in a step', () => editInStep((doc) => { doc.site.pages[0].name = 'Inner'; })],
    ['a picture arriving', () => editArriving((doc) => { doc.site.pages[0].name = 'Inner'; })],
    ['a resize beginning', () => beginLongChange()],
  ];
  for (const [what, inner] of nested) {
    assert.throws(() => edit((doc) => {
      doc.site.pages[0].name = 'Outer';
      inner();
    }), /A change of the document started inside another change/, what);
    assert.equal(historyState().canUndo, true, `${what}: the outer snapshot stays, as its change reached the document`);
    stepBack();
    assert.equal(state.doc.site.pages[0].name, 'Home', `${what}: undo takes the half-made change back`);
  }
  rename('After');
  assert.equal(state.doc.site.pages[0].name, 'After', 'a change after the refused one runs');
});

test('a long change is one undo step, and one that changed nothing leaves none', () => {
  start();
  beginLongChange();
  for (const name of ['W1', 'W2', 'W3']) state.doc.site.pages[0].name = name;
  assert.equal(finishLongChange(true), true);
  beginLongChange();
  assert.equal(finishLongChange(false), false);
  assert.ok(stepBack());
  assert.equal(state.doc.site.pages[0].name, 'Home');
  assert.equal(historyState().canUndo, false);
});
