// The start-up sequence: the launch file, the autosave offer, then the person's start-up choice.
// Files the host hands over before start-up settles wait as the pending file.
import { readDocument } from '../../document/read.js';
import { hostFilesReadCount, openHostFile, restoreRead, setUnsaved, showDocument } from './files.js';
import { resetFileState } from './file-state.js';
import { documentRevision } from '../edit.js';
import { state } from '../state.js';

/// Holds the local storage key of the start-up choice.
export const STARTUP_KEY = 'loomwell-startup';

/// Holds the message shown when the last file has gone.
export const lastFileMissing = (missing) => ({
  title: "Your last file isn't there",
  text: `Loomwell couldn't find “${missing}”. It may have been moved, renamed or deleted. Pick a starting point, or press Open to look for it.`,
});

/// Read the start-up choice: "blank", "last" (only where the host keeps a last file) or "gallery".
export function readStartupChoice(storage, canOpenLast) {
  let stored = null;
  try {
    stored = storage?.getItem(STARTUP_KEY) ?? null;
  } catch {
    stored = null;
  }
  if (stored === 'blank' || (stored === 'last' && canOpenLast)) return stored;
  return 'gallery';
}

/// Store the start-up choice: "blank", or "last" where offered; "gallery" or anything else removes the key.
export function storeStartupChoice(storage, choice, canOpenLast) {
  try {
    if (choice === 'blank' || (choice === 'last' && canOpenLast)) storage?.setItem(STARTUP_KEY, choice);
    else storage?.removeItem(STARTUP_KEY);
  } catch {
    // A full or refused storage keeps the old choice; nothing to tell the person.
  }
}

/// Make the start-up run over its surroundings: `host` (window.LoomwellHost or null), `storage`,
/// `autosave` ({ find, marked, origin, clear, late }), `askRestore(origin)` (resolves to 'restore' or 'fresh'), `showGallery()`,
/// `makeBlankDocument()`, `message(title, text)`, `rememberSystem(system)`, `pageData()` (resolves
/// once the page's fonts and pictures are in; a document other than the gallery's waits for it)
/// and `afterFirstFrame(work)` (runs work once the shown window has been drawn).
export function makeStartup(env) {
  let started = false;
  let pending = null;
  let readySent = false;

  function ready() {
    if (readySent) return;
    readySent = true;
    try {
      env.host?.ready?.();
    } catch {
      // The host shows the window on its own after a while; nothing to tell the person.
    }
  }

  function receive(hostFile) {
    if (!hostFile || typeof hostFile !== 'object' || typeof hostFile.text !== 'string') return Promise.resolve(false);
    if (!started) {
      pending = hostFile;
      return Promise.resolve(false);
    }
    return openHostFile(hostFile);
  }

  // From now on files open at once; a pending one opens now, and the gallery shows if it is refused.
  async function finish() {
    started = true;
    const waiting = pending;
    pending = null;
    if (waiting === null) return false;
    await env.pageData?.();
    if (!(await openHostFile(waiting))) env.showGallery();
    return true;
  }

  function askSystem() {
    if (typeof env.host?.appInfo !== 'function') return;
    Promise.resolve()
      .then(() => env.host.appInfo())
      .then((info) => {
        if (['Windows', 'Mac', 'Linux'].includes(info?.system)) env.rememberSystem(info.system);
      }, () => {});
  }

  async function takeLaunchFile() {
    if (typeof env.host?.launchFile !== 'function') return;
    let launched = null;
    try {
      launched = await env.host.launchFile();
    } catch {
      launched = null;
    }
    if (launched != null && pending === null) pending = launched;
  }

  async function offerRestore(text) {
    ready();
    const origin = env.autosave.origin();
    if ((await env.askRestore(origin)) === 'restore') {
      const read = readDocument(text);
      if (read.error) env.message(read.error.title, read.error.text);
      else {
        await env.pageData?.();
        await restoreRead(read.doc, origin.fileName);
      }
      await finish();
      return true;
    }
    await env.autosave.clear();
    return false;
  }

  // A backup read that outlasted start-up is offered once it arrives, unless the person has
  // changed or opened something meanwhile (their own work is then the newer one).
  async function offerLateBackup(read) {
    const { doc } = state;
    const revision = documentRevision();
    const text = await read;
    if (text !== null && state.doc === doc && documentRevision() === revision) await offerRestore(text);
  }

  async function followChoice(choice) {
    // A document drawn at start-up is drawn whole, with the page's fonts and pictures.
    if (choice !== 'gallery') await env.pageData?.();
    if (choice === 'blank') {
      showDocument(env.makeBlankDocument());
      resetFileState();
      setUnsaved(false);
    } else if (choice === 'last') {
      await openLastFile();
    } else {
      env.showGallery();
    }
    ready();
  }

  async function openLastFile() {
    const before = hostFilesReadCount();
    let last = null;
    try {
      last = await env.host.lastFile();
    } catch {
      last = null;
    }
    if (hostFilesReadCount() !== before) return;
    const opened = typeof last?.text === 'string' && (await openHostFile(last));
    if (opened) return;
    env.showGallery();
    if (typeof last?.missing === 'string') {
      const { title, text } = lastFileMissing(last.missing);
      env.message(title, text);
    }
  }

  return {
    /// Run the start-up sequence; resolves when it has settled (or waits on the restore offer).
    async run() {
      try {
        askSystem();
        // With no launch file named, no backup marked and the gallery as the choice, the gallery is
        // the first screen whatever the answers below say: it shows, and the window with it, at once.
        const choice = readStartupChoice(env.storage, typeof env.host?.lastFile === 'function');
        const galleryFirst = env.host?.launchFileWaiting !== true && !env.autosave.marked() && choice === 'gallery';
        if (galleryFirst) {
          env.showGallery();
          ready();
        }
        // The launch file and the backup are asked for together: each waits on another process.
        const [, saved] = await Promise.all([takeLaunchFile(), env.autosave.find()]);
        if (saved !== null && (await offerRestore(saved))) return;
        if (!(await finish()) && !galleryFirst) await followChoice(choice);
        const late = env.autosave.late();
        if (late) offerLateBackup(late);
      } finally {
        // Whatever happened, the window must appear; the page's fonts and pictures come after.
        ready();
        env.afterFirstFrame?.(() => env.pageData?.());
      }
    },
    /// Take a file from the host: opened at once after start-up, else kept as the pending file.
    receive,
    /// Tell whether start-up has settled.
    get started() { return started; },
  };
}
