// The one way the current document changes. Every change is one transaction: end a running
// in-place edit when it takes a step of its own, take one undo snapshot (or join the open step),
// change the document in place, mark the change. A change never starts inside another.
import { changeMade, dropSnapshot, takeSnapshot } from './project/history.js';
import { state, view } from './state.js';

const changeListeners = [];
let revision = 0;
let changing = false;
// What holds the open step when a focused field opened it (the field, or the rich text box).
let stepOwner = null;

// Run one transaction. `snapshot` says how it takes its undo step: 'own' (a step of its own,
// dropped again when nothing changed), 'join' (the open step, opening one when none is),
// 'join-open' (the open step when there is one, else its own) or 'none' (history travel,
// which brings its own). `stepAfter` leaves the step open for the changes that follow;
// `after(result)` sets what the editor shows because of a completed change (the page, the picked
// button) before anything is drawn, so the change itself reads and writes only the document;
// `mark: false` keeps the change out of the unsaved flag (a new document from a template).
function transact(change, { snapshot, step = null, stepAfter = false, panel = true, redraw = true, mark = true, after = null }) {
  if (changing) throw new Error('A change of the document started inside another change.');
  if (snapshot !== 'join') view.endInPlaceEdit();
  const joined = (snapshot === 'join' || snapshot === 'join-open') && state.openStep
    && !(step && state.stepName && state.stepName !== step);
  if (!joined) {
    closeStep();
    if (snapshot !== 'none') takeSnapshot();
  }
  let result;
  changing = true;
  try {
    result = change(state.doc);
  } finally {
    changing = false;
  }
  if (snapshot === 'join') {
    // The step stays open even when nothing changed: leaving its field drops it then.
    state.openStep = true;
    if (step) state.stepName = step;
  }
  if (result === false) {
    if (!joined && snapshot !== 'join' && snapshot !== 'none') dropSnapshot();
    return false;
  }
  if (snapshot !== 'join') state.openStep = stepAfter;
  if (!state.openStep) state.stepName = null;
  after?.(result);
  if (mark) markChanged({ panel, redraw });
  else changeMade();
  return result;
}

/// Make one discrete change as its own undo step. `change(doc)` changes the document in place and
/// returns false when it found nothing to change; then the snapshot is dropped. With `stepAfter`
/// the step stays open, so the typing that follows joins it; `after(result)` sets what the editor
/// shows because of it. Returns what `change` returned.
export function edit(change, { panel = true, stepAfter = false, after = null } = {}) {
  return transact(change, { snapshot: 'own', panel, stepAfter, after });
}

/// Make a change that belongs to the open step (typing in a field, dragging a colour):
/// the first change of a step takes the snapshot, the rest join it. A named `step` (such as
/// one page's name field) does not join an open step of another name: that one closes first.
export function editInStep(change, { panel = false, redraw = true, step = null } = {}) {
  return transact(change, { snapshot: 'join', panel, redraw, step });
}

/// Make a change that arrives after a wait (a prepared picture). With `join` it joins a step that
/// is open, else it takes its own snapshot; `stepAfter` says whether a step counts as open after it;
/// `redraw: false` for a change the canvas does not show. A `false` result changes nothing.
export function editArriving(change, { join = false, stepAfter = false, panel = true, redraw = true } = {}) {
  return transact(change, { snapshot: join ? 'join-open' : 'own', stepAfter, panel, redraw });
}

/// Replace the whole document as one undo step that is no change of the file (a new document from
/// a template): `replace()` makes the new one current, and Undo brings the previous one back.
export function replaceAsStep(replace) {
  return transact(() => { replace(); }, { snapshot: 'own', mark: false });
}

/// Travel in the history as a completed change: `travel()` swaps the document in and returns false
/// when there was nothing to swap in. Returns what `travel` returned.
export function editFromHistory(travel) {
  return transact(travel, { snapshot: 'none' });
}

/// Begin a change that follows the pointer or the keys over many events (a resize, typing on the
/// canvas): end the in-place edit, close the open step and take the snapshot, which stays open for
/// the changes in between; `finishLongChange` ends it.
export function beginLongChange() {
  if (changing) throw new Error('A change of the document started inside another change.');
  view.endInPlaceEdit();
  closeStep();
  takeSnapshot();
  state.openStep = true;
  // The step is the long change's own: a field losing the focus meanwhile must not drop its snapshot.
  stepOwner = null;
}

/// End a change begun with `beginLongChange`: mark it unless nothing changed and its snapshot could be
/// taken back. Returns whether it was marked (and so redrawn).
export function finishLongChange(changed, { panel = true } = {}) {
  closeStep();
  if (!changed && dropSnapshot()) return false;
  markChanged({ panel });
  return true;
}

/// Give the open step to `owner` (a field that took the focus): the step of another owner ends, and
/// one that changed nothing leaves no undo step behind. Changes made in the step then join it.
export function openStepFor(owner) {
  if (state.openStep && stepOwner === owner) return;
  if (state.openStep) dropSnapshot();
  closeStep();
  takeSnapshot();
  state.openStep = true;
  stepOwner = owner;
}

/// Let `owner` keep the step now open (null: no field holds it), so that its typing joins that step.
export function handStepTo(owner) {
  stepOwner = owner;
}

/// End the step `owner` holds when it changed nothing (its field lost the focus), so no empty step stays.
export function dropEmptyStep(owner) {
  if (owner !== stepOwner || !state.openStep || !dropSnapshot()) return;
  closeStep();
  stepOwner = null;
}

/// Close the open step, so the next change takes a snapshot of its own.
export function closeStep() {
  state.openStep = false;
  state.stepName = null;
}

// Finish a completed change: the snapshot stays, the canvas (unless `redraw` is false) and the
// panel redraw, and everyone who follows changes (unsaved flag, autosave) hears of it.
function markChanged({ panel = true, redraw = true } = {}) {
  revision += 1;
  changeMade();
  if (redraw) view.redraw();
  if (panel) view.rebuildPanel();
  for (const listener of changeListeners) listener();
}

/// Count the completed changes so far, so that what is drawn from the document or saved can tell it is stale.
export function documentRevision() {
  return revision;
}

/// Call `listener` after every completed change of the document.
export function whenChanged(listener) {
  changeListeners.push(listener);
}
