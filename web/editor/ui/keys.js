// The editor's keyboard shortcuts: one listener on the document and one table of keys.
import { deleteElement, duplicateElement } from '../project/elements.js';
import { duplicateSection } from '../project/sections.js';
import { state } from '../state.js';

// Filled by the project-file and undo modules at start-up (save, save as, undo, redo).
const actions = { save() {}, saveAs() {}, undo() {}, redo() {} };

const withCommand = (event) => event.ctrlKey || event.metaKey;
const letter = (event) => event.key.toLowerCase();
const selected = (kind) => state.selection?.kind === kind;
const selectedId = () => state.selection.id;

const undoKeys = (e) => withCommand(e) && !e.shiftKey && letter(e) === 'z';
const redoKeys = (e) => withCommand(e) && ((e.shiftKey && letter(e) === 'z') || letter(e) === 'y');
// Inside a field the keys undo the field's own typing. WebKitGTK binds no key to it, so the
// editor runs the engine's text undo itself, and Chromium then runs it the same way.
const textHistory = (command) => () => document.execCommand(command);

// Each row: when the keys match, where the focus must be ("field", "outside" a field, or
// "anywhere"), when it applies, what it does.
const SHORTCUTS = [
  { keys: (e) => withCommand(e) && !e.shiftKey && letter(e) === 's', where: 'anywhere', run: () => actions.save() },
  { keys: (e) => withCommand(e) && e.shiftKey && letter(e) === 's', where: 'anywhere', run: () => actions.saveAs() },
  { keys: undoKeys, where: 'outside', run: () => actions.undo() },
  { keys: redoKeys, where: 'outside', run: () => actions.redo() },
  { keys: undoKeys, where: 'field', run: textHistory('undo') },
  { keys: redoKeys, where: 'field', run: textHistory('redo') },
  {
    keys: (e) => withCommand(e) && !e.shiftKey && !e.altKey && letter(e) === 'd',
    where: 'outside',
    when: () => selected('element') || selected('section'),
    run: () => (selected('element') ? duplicateElement(selectedId()) : duplicateSection(selectedId())),
  },
  {
    keys: (e) => e.key === 'Delete' || e.key === 'Backspace',
    where: 'outside',
    when: () => selected('element'),
    run: () => deleteElement(selectedId()),
  },
];

/// Tell whether the focus is where the person types: a field, a list or anything editable.
export function focusInField(doc = document) {
  const focused = doc.activeElement;
  if (!focused) return false;
  return ['INPUT', 'TEXTAREA', 'SELECT'].includes(focused.tagName) || focused.isContentEditable;
}

/// Give the shortcuts what they run for save, save as, undo and redo.
export function connectShortcuts(parts) {
  for (const name of Object.keys(parts)) {
    if (!(name in actions)) throw new Error(`There is no shortcut action called ${name}.`);
    actions[name] = parts[name];
  }
}

/// Run the shortcut a key press stands for, if it applies now, and keep the browser's own from running.
export function pressKey(event) {
  const focus = focusInField() ? 'field' : 'outside';
  const shortcut = SHORTCUTS.find((row) => row.keys(event) && (row.where === 'anywhere' || row.where === focus) && (row.when?.() ?? true));
  if (!shortcut) return;
  event.preventDefault();
  shortcut.run();
}
