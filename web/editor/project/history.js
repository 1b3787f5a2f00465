// Undo and redo: whole-document snapshots taken before each change, 50 deep each way.
import { deepCopy } from '../../document/copy.js';
import { state, view } from '../state.js';

const DEPTH = 50;
const history = { undo: [], redo: [], setAside: null };

/// Push a copy of the current document on the undo stack and set the redo stack aside.
export function takeSnapshot() {
  push(history.undo, snapshotOfNow());
  history.setAside = history.redo;
  history.redo = [];
  view.refreshHistoryButtons();
}

/// Take back the snapshot just taken when its operation changed nothing; true when one was taken back.
export function dropSnapshot() {
  if (!history.setAside) return false;
  history.undo.pop();
  history.redo = history.setAside;
  history.setAside = null;
  view.refreshHistoryButtons();
  return true;
}

/// Make the last snapshot final: a real change happened after it.
export function changeMade() {
  history.setAside = null;
}

/// Empty both stacks, as when a document is read.
export function clearHistory() {
  history.undo = [];
  history.redo = [];
  history.setAside = null;
  view.refreshHistoryButtons();
}

/// Say whether there is something to undo and to redo.
export function historyState() {
  return { canUndo: history.undo.length > 0, canRedo: history.redo.length > 0 };
}

/// Step back one snapshot; returns false when there is none. The caller marks the change.
export function stepBack() {
  return step(history.undo, history.redo);
}

/// Step forward one snapshot; returns false when there is none. The caller marks the change.
export function stepForward() {
  return step(history.redo, history.undo);
}

function step(from, to) {
  if (from.length === 0) return false;
  const { doc, pageId } = from.pop();
  push(to, snapshotOfNow());
  history.setAside = null;
  state.doc = doc;
  if (Array.isArray(doc?.site?.pages) && doc.site.pages.some((page) => page?.id === pageId)) state.pageId = pageId;
  return true;
}

function snapshotOfNow() {
  return { doc: deepCopy(state.doc), pageId: state.pageId };
}

function push(stack, snapshot) {
  stack.push(snapshot);
  if (stack.length > DEPTH) stack.shift();
}
