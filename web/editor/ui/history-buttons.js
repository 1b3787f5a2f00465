// The toolbar's Undo and Redo buttons, disabled while their stack is empty.
import { historyState } from '../project/history.js';
import { redo, undo } from '../project/undo.js';

/// Enable each button exactly while there is something to undo or redo.
export function refreshHistoryButtons() {
  const { canUndo, canRedo } = historyState();
  document.getElementById('btnUndo').disabled = !canUndo;
  document.getElementById('btnRedo').disabled = !canRedo;
}

/// Make the two buttons undo and redo.
export function setUpHistoryButtons() {
  document.getElementById('btnUndo').addEventListener('click', () => undo());
  document.getElementById('btnRedo').addEventListener('click', () => redo());
  refreshHistoryButtons();
}
