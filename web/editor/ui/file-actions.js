// The toolbar's New, Open, Save and Save As, the Save and Undo keys, the hidden file input, the
// leave-page question, window.Loomwell for the host, the autosave and the start-up sequence.
import { downloadBytes } from '../../export/download.js';
import { whenChanged } from '../edit.js';
import { makeAutosave } from '../project/autosave.js';
import { makeBackupRecord } from '../project/backup-db.js';
import { hasUnsavedChanges, closeRequested, connectFiles, open, openChosenFile, save } from '../project/files.js';
import { file } from '../project/file-state.js';
import { makeStartup } from '../project/startup.js';
import { afterFirstFrame, pageDataArrived } from '../page-data/arrival.js';
import { makeBlankDocument } from '../project/templates.js';
import { redo, undo } from '../project/undo.js';
import { connectView, state } from '../state.js';
import { showFileState } from './file-label.js';
import { refreshHistoryButtons, setUpHistoryButtons } from './history-buttons.js';
import { connectShortcuts } from './keys.js';
import { message } from './message.js';
import { askRestore } from './restore-dialog.js';
import { setUpAboutDialog, showAbout } from './about-dialog.js';
import { hideStartGallery, setUpStartGallery, showStartGallery } from './start-gallery.js';
import { setUpStartupLists } from './startup-choice.js';
import { askUnsaved, rememberSystem, setUpUnsavedDialog } from './unsaved-dialog.js';

const byId = (id) => document.getElementById(id);

/// Set up the project's files, undo and autosave, then run the start-up sequence.
export function startProject() {
  const host = window.LoomwellHost ?? null;
  const storage = localStorageOrNull();
  const autosave = makeAutosave({
    storage,
    backup: makeBackupRecord(),
    currentText: () => JSON.stringify(state.doc),
    currentFileName: () => file.fileName,
    warn: warnUnlessBusy,
  });
  connectView({ refreshHistoryButtons });
  connectFiles({
    host,
    pickSaveFile: pickerOf('showSaveFilePicker'),
    pickOpenFile: pickerOf('showOpenFilePicker'),
    chooseWithInput: () => byId('openInput').click(),
    download: (text, name) => downloadBytes(window, name, new TextEncoder().encode(text), 'application/json'),
    message,
    askUnsaved,
    autosave,
    showFileState,
    hideGallery: hideStartGallery,
  });
  whenChanged(() => autosave.schedule());
  setUpButtons();
  setUpStartGallery();
  setUpStartupLists();
  setUpAboutDialog();
  setUpUnsavedDialog();
  setUpHistoryButtons();
  connectShortcuts({ save: () => save(), saveAs: () => save({ ask: true }), undo, redo });
  showFileState();

  const startup = makeStartup({
    host, storage, autosave, askRestore, message, rememberSystem,
    showGallery: showStartGallery,
    makeBlankDocument,
    pageData: pageDataArrived,
    afterFirstFrame,
  });
  window.Loomwell = Object.freeze({
    openFile: (hostFile) => { startup.receive(hostFile); },
    showAbout,
    closeRequested,
    hasUnsavedChanges,
  });
  // Only a plain browser asks its own leave-page question; the desktop program asks through closeRequested.
  if (!host) {
    window.addEventListener('beforeunload', (event) => {
      if (!hasUnsavedChanges()) return;
      event.preventDefault();
      // Older engines ask only when returnValue is set.
      event.returnValue = '';
    });
  }
  return startup.run();
}

function setUpButtons() {
  byId('btnNew').addEventListener('click', () => showStartGallery());
  byId('btnOpen').addEventListener('click', () => open());
  byId('btnSave').addEventListener('click', () => save());
  byId('btnSaveAs').addEventListener('click', () => save({ ask: true }));
  const input = byId('openInput');
  input.addEventListener('change', async () => {
    const [chosen] = input.files;
    // Reset first, so choosing the same file again still reports a change.
    input.value = '';
    if (chosen) await openChosenFile(chosen);
  });
}

function pickerOf(name) {
  return typeof window[name] === 'function' ? (options) => window[name](options) : null;
}

function localStorageOrNull() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

// The backup warning waits for a moment when no other dialog is asking something.
function warnUnlessBusy({ title, text }) {
  if (document.querySelector('dialog[open]')) return false;
  message(title, text);
  return true;
}
