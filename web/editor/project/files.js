// Open, Save and Save As, the unsaved-changes guard around every replacement of the current
// document, and the close question. The page's surroundings (host, pickers, dialogs) come in
// through `connectFiles`, so Node runs every flow with fakes.
import { readDocument } from '../../document/read.js';
import { projectFileText } from '../../document/format.js';
import { pageList } from '../../document/tree.js';
import { documentRevision, replaceAsStep, whenChanged } from '../edit.js';
import { state, view } from '../state.js';
import { clearHistory } from './history.js';
import { file, fileLabel, isProjectFileName, resetFileState, savedNameFor, suggestedFileName } from './file-state.js';

/// Holds the messages of opening and saving.
export const MESSAGES = Object.freeze({
  unreadable: { title: "That file doesn't open", text: "Loomwell couldn't read that file. Is it still there?" },
  saveFailed: { title: "Couldn't save", text: 'Something went wrong saving your project. Please try again.' },
  notAllowed: (name) => ({
    title: "Couldn't save",
    text: `Loomwell wasn't allowed to change “${name}”. Press Save As to keep your changes in a file you choose.`,
  }),
});

const PROJECT_TYPE = { description: 'Loomwell project', accept: { 'application/json': ['.loomwell'] } };
const OPEN_TYPE = { description: 'Loomwell project', accept: { 'application/json': ['.loomwell', '.cobbleweb'] } };

const env = {
  // window.LoomwellHost, or null in a plain browser.
  host: null,
  // The browser's (or the bridge's) save and open pickers, or null where there are none.
  pickSaveFile: null,
  pickOpenFile: null,
  // Opens the hidden file input; its choice comes back through `openChosenFile`.
  chooseWithInput: () => {},
  download: () => {},
  message: () => {},
  // Shows the unsaved-changes dialog; resolves to 'save', 'discard' or 'cancel'.
  askUnsaved: async () => 'cancel',
  autosave: { clear: async () => {} },
  // Refreshes the status, file label, title and the host's file state.
  showFileState: () => {},
  hideGallery: () => {},
};

// Counts files from the host that were read, so a slow answer can tell that another file came first.
let hostFilesRead = 0;
let closing = null;

/// Connect the flows to the page's surroundings and start following changes.
export function connectFiles(parts) {
  for (const name of Object.keys(parts)) {
    if (!(name in env)) throw new Error(`The file flows have no part called ${name}.`);
    env[name] = parts[name];
  }
}

whenChanged(() => setUnsaved(true));

/// Set or clear the unsaved flag; the toolbar, title and host hear of it either way.
export function setUnsaved(unsaved) {
  file.unsaved = unsaved;
  env.showFileState();
}

/// Give the label texts for the current file state.
export function currentFileLabel() {
  return fileLabel(file, { canPickSaveFile: Boolean(env.pickSaveFile) });
}

/// Make a document current: its first page shown, nothing selected, no history unless kept.
export function showDocument(doc, { keepHistory = false } = {}) {
  view.endInPlaceEdit();
  state.doc = doc;
  state.opened += 1;
  state.pageId = pageList(doc)[0]?.id ?? null;
  state.selection = null;
  state.pickedButton = null;
  state.selectedLink = null;
  state.openStep = false;
  if (!keepHistory) clearHistory();
  view.redraw();
  view.rebuildPanel();
}

/// Start a new document from a template record (or none for the blank document); Undo brings
/// the previous one back.
export function startNewDocument(doc, template = null) {
  replaceAsStep(() => showDocument(doc, { keepHistory: true }));
  resetFileState({ template });
  env.hideGallery();
  setUnsaved(false);
  return env.autosave.clear();
}

// Make a flow that a second press joins while the first still runs, so one press of a slow
// machine's key never opens a second dialog.
function joining(flow) {
  let running = null;
  return (...args) => {
    if (!running) running = flow(...args).finally(() => { running = null; });
    return running;
  };
}

/// Save the current document; with `ask`, always ask where (Save As). Resolves to whether it saved.
export const save = joining(({ ask = false } = {}) => saveNow(ask));

async function saveNow(ask) {
  const text = projectFileText(state.doc);
  // A save that took a while tells by the count of changes whether it wrote the latest.
  const changesBefore = documentRevision();
  if (env.pickSaveFile && file.handle && !ask) {
    try {
      await writeThrough(file.handle, text);
    } catch (error) {
      const refused = isNotAllowed(error);
      show(refused ? MESSAGES.notAllowed(file.fileName ?? file.handle.name) : MESSAGES.saveFailed);
      return false;
    }
    return saved(changesBefore);
  }
  if (env.pickSaveFile) {
    let handle;
    try {
      handle = await env.pickSaveFile({ suggestedName: file.fileName ?? suggestion(), types: [PROJECT_TYPE] });
      await writeThrough(handle, text);
    } catch (error) {
      if (!isAbort(error)) show(MESSAGES.saveFailed);
      return false;
    }
    Object.assign(file, { handle, fileName: handle.name, openedFrom: null, downloaded: false, recovered: false, template: null });
    return saved(changesBefore);
  }
  const name = file.fileName ?? suggestion();
  Object.assign(file, { fileName: name, openedFrom: null, recovered: false, template: null, downloaded: true });
  env.download(text, name);
  return saved(changesBefore);
}

function suggestion() {
  return suggestedFileName(state.doc?.site?.settings?.siteName, file.template);
}

async function writeThrough(handle, text) {
  const writable = await handle.createWritable();
  await writable.write(text);
  await writable.close();
}

// A change made while the file was being written is not in the file: it stays unsaved and
// keeps its autosave.
async function saved(changesBefore) {
  if (documentRevision() !== changesBefore) {
    env.showFileState();
    return true;
  }
  setUnsaved(false);
  await env.autosave.clear();
  return true;
}

function isAbort(error) {
  return error?.name === 'AbortError';
}

// The browser refuses with NotAllowedError; the host with its sentence or the system's own words.
function isNotAllowed(error) {
  if (error?.name === 'NotAllowedError') return true;
  return /not chosen in Loomwell|permission denied/i.test(typeof error === 'string' ? error : String(error?.message ?? ''));
}

function show({ title, text }) {
  env.message(title, text);
}

/// Run the Open flow: the host's dialog, the browser's picker, or the hidden file input.
export const open = joining(openNow);

async function openNow() {
  if (typeof env.host?.pickProjectFile === 'function') {
    let chosen;
    try {
      chosen = await env.host.pickProjectFile();
    } catch {
      show(MESSAGES.unreadable);
      return false;
    }
    return chosen ? openHostFile(chosen) : false;
  }
  if (!env.pickOpenFile) {
    env.chooseWithInput();
    return false;
  }
  let handle;
  try {
    [handle] = await env.pickOpenFile({ types: [OPEN_TYPE] });
  } catch (error) {
    if (!isAbort(error)) env.chooseWithInput();
    return false;
  }
  let text;
  try {
    text = await (await handle.getFile()).text();
  } catch {
    show(MESSAGES.unreadable);
    return false;
  }
  const replaced = await openText(text, handle.name);
  if (replaced && isProjectFileName(handle.name)) {
    file.handle = handle;
    env.showFileState();
  }
  return replaced;
}

/// Open a file chosen in the hidden file input (a `File`); no save handle is kept.
export async function openChosenFile(chosen) {
  let text;
  try {
    text = await chosen.text();
  } catch {
    show(MESSAGES.unreadable);
    return false;
  }
  return openText(text, chosen.name);
}

/// Open a project file object from the host (`{ name, text, handle }`); resolves to whether it
/// replaced the current document.
export async function openHostFile(hostFile) {
  if (!hostFile || typeof hostFile !== 'object' || typeof hostFile.text !== 'string') return false;
  const name = typeof hostFile.name === 'string' ? hostFile.name : undefined;
  const replaced = await openText(hostFile.text, name, () => { hostFilesRead += 1; });
  if (!replaced) return false;
  if (typeof hostFile.handle?.createWritable === 'function' && name && isProjectFileName(name)) file.handle = hostFile.handle;
  env.hideGallery();
  env.showFileState();
  return true;
}

/// Count the files from the host read so far.
export function hostFilesReadCount() {
  return hostFilesRead;
}

async function openText(text, name, whenRead = () => {}) {
  const read = readDocument(text);
  if (read.error) {
    show(read.error);
    return false;
  }
  whenRead();
  const reason = `Opening “${name ?? 'this file'}” replaces the page, and Undo can't bring it back.`;
  return guardReplacement(reason, () => replaceWithRead(read.doc, name));
}

/// Make a read document current and set the file state as for an opened file of this name.
export function replaceWithRead(doc, name) {
  showDocument(doc);
  Object.assign(file, {
    handle: null,
    fileName: name === undefined ? file.fileName : savedNameFor(name),
    openedFrom: name ?? null,
    downloaded: false,
    recovered: false,
    template: null,
  });
  setUnsaved(false);
  return env.autosave.clear();
}

/// Restore an autosave's document, recovered and unsaved, under the name of the project file it
/// was backed up from (null for one never saved). Save writes over that file when the host still
/// reaches it as the last file the person opened or saved; else Save As proposes its name.
export async function restoreRead(doc, fileName = null) {
  showDocument(doc);
  env.hideGallery();
  const opened = state.opened;
  Object.assign(file, { handle: null, fileName, openedFrom: null, downloaded: false, recovered: true, template: null });
  setUnsaved(true);
  if (!fileName) return;
  const handle = await lastFileHandle(fileName);
  if (handle && state.opened === opened) {
    file.handle = handle;
    env.showFileState();
  }
}

// The host's way back to its last file when that file has this name; null otherwise. The host
// answers only for a file the person chose, so no path comes from the page.
async function lastFileHandle(name) {
  if (!env.pickSaveFile || typeof env.host?.lastFile !== 'function') return null;
  let last;
  try {
    last = await env.host.lastFile();
  } catch {
    return null;
  }
  return last?.name === name && typeof last.handle?.createWritable === 'function' ? last.handle : null;
}

/// Run `replace` unless unsaved changes would be lost: then ask first. Resolves to whether it ran.
export async function guardReplacement(reason, replace) {
  if (!file.unsaved) {
    await replace();
    return true;
  }
  const choice = await env.askUnsaved({ mode: 'replace', reason });
  if (choice === 'discard' || (choice === 'save' && (await save()) && !file.unsaved)) {
    await replace();
    return true;
  }
  return false;
}

/// Answer the window's close request: resolves to true when the window may close.
export function closeRequested() {
  if (!file.unsaved) return Promise.resolve(true);
  if (closing) return closing;
  closing = askToClose().finally(() => { closing = null; });
  return closing;
}

async function askToClose() {
  const choice = await env.askUnsaved({ mode: 'close', name: currentFileLabel().displayName });
  if (choice === 'discard') {
    await env.autosave.clear();
    return true;
  }
  if (choice === 'save') return (await save()) && !file.unsaved;
  return false;
}

/// Tell whether there are unsaved changes.
export function hasUnsavedChanges() {
  return file.unsaved;
}
