// Undo and redo as the person uses them: step through the snapshots and treat the step as a
// completed change (unsaved, redrawn, backed up).
import { editFromHistory } from '../edit.js';
import { state, view } from '../state.js';
import { stepBack, stepForward } from './history.js';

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
    return true;
  });
  if (travelled === false) return false;
  view.refreshHistoryButtons();
  return true;
}
