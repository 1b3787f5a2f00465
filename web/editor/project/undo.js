// Undo and redo as the person uses them: step through the snapshots and treat the step as a
// completed change (unsaved, redrawn, backed up).
import { editFromHistory } from '../edit.js';
import { state, view } from '../state.js';
import { stepBack, stepForward } from './history.js';

const travelListeners = [];

/// Call `listener` on every undo and redo, before anything is drawn: what reported the operation just made no longer holds.
export function whenHistoryTravels(listener) {
  travelListeners.push(listener);
}

/// Undo the last change; returns false when there is nothing to undo.
export function undo() {
  return travel(stepBack);
}

/// Redo the last undone change; returns false when there is nothing to redo.
export function redo() {
  return travel(stepForward);
}

// A running in-place edit finishes first, so its words are part of what is undone.
function travel(step) {
  const travelled = editFromHistory(() => {
    if (!step()) return false;
    // The menu bar exists in every document; anything else may be gone from the swapped-in one.
    if (state.selection?.kind !== 'menu') state.selection = null;
    state.pickedButton = null;
    state.selectedLink = null;
    for (const listener of travelListeners) listener();
    return true;
  });
  if (travelled === false) return false;
  view.refreshHistoryButtons();
  return true;
}
