import test from 'node:test';
import assert from 'node:assert/strict';
import { state, connectView } from '../editor/state.js';
import { edit, editInStep, whenChanged } from '../editor/edit.js';
import { clearHistory, historyState } from '../editor/project/history.js';
import { redo, undo } from '../editor/project/undo.js';

const seen = { changes: 0, buttons: 0, panels: 0, inPlaceEnded: 0 };
connectView({
  rebuildPanel: () => { seen.panels += 1; },
  refreshHistoryButtons: () => { seen.buttons += 1; },
  endInPlaceEdit: () => { seen.inPlaceEnded += 1; },
});
whenChanged(() => { seen.changes += 1; });

function start() {
  state.doc = { formatVersion: 2, edition: 2027, site: { settings: { siteName: 'A' }, pages: [{ id: 'home', name: 'Home', sections: [] }] } };
  state.pageId = 'home';
  state.selection = null;
  state.openStep = false;
  clearHistory();
  Object.assign(seen, { changes: 0, buttons: 0, panels: 0, inPlaceEnded: 0 });
}
const setName = (name) => edit((doc) => { doc.site.settings.siteName = name; });

test('undo and redo with nothing on their stack do nothing and mark nothing', () => {
  start();
  assert.equal(undo(), false);
  assert.equal(redo(), false);
  assert.equal(seen.changes, 0);
});

test('undo keeps a menu bar selection and drops any other', () => {
  for (const [selection, kept] of [[{ kind: 'menu', id: null }, true], [{ kind: 'element', id: 'el-1' }, false], [{ kind: 'section', id: 's' }, false]]) {
    start();
    setName('B');
    state.selection = selection;
    state.selectedLink = { id: 'el-1', index: 0 };
    undo();
    assert.equal(state.selection, kept ? selection : null, selection.kind);
    assert.equal(state.selectedLink, null);
  }
});

test('undo counts as a change: listeners hear it, the panel rebuilds and the buttons follow', () => {
  start();
  setName('B');
  Object.assign(seen, { changes: 0, panels: 0, buttons: 0 });
  assert.ok(undo());
  assert.equal(state.doc.site.settings.siteName, 'A');
  assert.equal(seen.changes, 1);
  assert.equal(seen.panels, 1);
  assert.ok(seen.buttons >= 1);
  assert.deepEqual(historyState(), { canUndo: false, canRedo: true });
  assert.ok(redo());
  assert.equal(state.doc.site.settings.siteName, 'B');
  assert.deepEqual(historyState(), { canUndo: true, canRedo: false });
});

test('undo closes the open step, so typing afterwards is a step of its own', () => {
  start();
  editInStep((doc) => { doc.site.settings.siteName = 'Ca'; });
  editInStep((doc) => { doc.site.settings.siteName = 'Café'; });
  undo();
  assert.equal(state.openStep, false);
  assert.equal(seen.inPlaceEnded, 1);
  editInStep((doc) => { doc.site.settings.siteName = 'X'; });
  assert.deepEqual(historyState(), { canUndo: true, canRedo: false });
  undo();
  assert.equal(state.doc.site.settings.siteName, 'A');
});

test('50 undos after 60 changes, then 50 redos bring the last state back', () => {
  start();
  for (let n = 1; n <= 60; n++) setName(`N${n}`);
  let steps = 0;
  while (undo()) steps += 1;
  assert.equal(steps, 50);
  assert.equal(state.doc.site.settings.siteName, 'N10');
  steps = 0;
  while (redo()) steps += 1;
  assert.equal(steps, 50);
  assert.equal(state.doc.site.settings.siteName, 'N60');
});
