// The one way the current document changes: end a running in-place edit, take one undo
// snapshot (or join the open step), change the document in place, mark the change.
import { changeMade, takeSnapshot, dropSnapshot } from './project/history.js';
import { state, view } from './state.js';

const changeListeners = [];
let revision = 0;

/// Make one discrete change as its own undo step. `change(doc)` changes the document in
/// place and returns false when it found nothing to change; then the snapshot is dropped.
/// Returns what `change` returned.
export function edit(change, { panel = true } = {}) {
  view.endInPlaceEdit();
  closeStep();
  takeSnapshot();
  const result = change(state.doc);
  if (result === false) {
    dropSnapshot();
    return false;
  }
  markChanged({ panel });
  return result;
}

/// Begin a change that follows the pointer over many events (a resize): end the in-place edit,
/// close the open step and take the snapshot; the change then happens in place, and
/// `finishLongChange` ends it.
export function beginLongChange() {
  view.endInPlaceEdit();
  closeStep();
  takeSnapshot();
}

/// End a change begun with `beginLongChange`: mark it when something changed, else take the snapshot back.
export function finishLongChange(changed, { panel = true } = {}) {
  if (changed) markChanged({ panel });
  else dropSnapshot();
}

/// Make a change that belongs to the open step (typing in a field, dragging a colour):
/// the first change of a step takes the snapshot, the rest join it. A named `step` (such as
/// one page's name field) does not join an open step of another name: that one closes first.
export function editInStep(change, { panel = false, step = null } = {}) {
  if (state.openStep && step && state.stepName && state.stepName !== step) closeStep();
  openStep();
  if (step) state.stepName = step;
  const result = change(state.doc);
  if (result === false) return false;
  markChanged({ panel });
  return result;
}

/// Open a step by taking its snapshot now, unless one is open already.
export function openStep() {
  if (state.openStep) return;
  takeSnapshot();
  state.openStep = true;
}

/// Close the open step, so the next change takes a snapshot of its own.
export function closeStep() {
  state.openStep = false;
  state.stepName = null;
}

/// Finish a completed change: the snapshot stays, the canvas (and the panel) redraw, and
/// everyone who follows changes (unsaved flag, autosave) hears of it.
export function markChanged({ panel = true } = {}) {
  revision += 1;
  changeMade();
  view.redraw();
  if (panel) view.rebuildPanel();
  for (const listener of changeListeners) listener();
}

/// Count the completed changes so far, so that what is drawn from the document can tell it is stale.
export function documentRevision() {
  return revision;
}

/// Call `listener` after every completed change of the document.
export function whenChanged(listener) {
  changeListeners.push(listener);
}
