// The automatic backup of the current document in the web view's storage: written 600 ms
// after the last change, in local storage or, when that is full, in IndexedDB under a marker.

/// Holds the local storage key of the autosave.
export const AUTOSAVE_KEY = 'cobbleweb-autosave-2027';
/// Holds the local storage key whose "1" says the autosave is in IndexedDB instead.
export const MARKER_KEY = 'cobbleweb-backup-in-indexeddb-2027';
/// Holds the local storage key of what the autosave was of: its project file's name and its time.
export const ORIGIN_KEY = 'loomwell-autosave-origin-2027';

const DELAY = 600;
const LOOK_LIMIT = 2000;

/// Holds the warning shown once when the backup no longer fits anywhere.
export const BACKUP_STOPPED = Object.freeze({
  title: 'Automatic backup stopped',
  text: "This project has grown too large for the browser's automatic backup. Save often.",
});

/// Tell whether a storage error says the storage is full.
export function isStorageFull(error) {
  return ['QuotaExceededError', 'NS_ERROR_DOM_QUOTA_REACHED'].includes(error?.name) || [22, 1014].includes(error?.code);
}

// A project file's name as it may be shown: a short line of text, else none.
const readFileName = (name) => (typeof name === 'string' && name.trim() !== '' && name.length <= 255 && !/[\u0000-\u001f]/.test(name) ? name : null);

/// Read the stored origin of an autosave: { fileName (or null), time (milliseconds, or null) }.
export function readOrigin(text) {
  let origin;
  try {
    origin = JSON.parse(text);
  } catch {
    origin = null;
  }
  const time = origin?.time;
  return { fileName: readFileName(origin?.fileName), time: Number.isFinite(time) && time > 0 ? time : null };
}

/// Make the autosave over its surroundings: `storage` (local storage, or null when the page
/// may not use it), `backup` ({ put(text), get(), remove() } promises of the IndexedDB record),
/// `currentText()` (the document as compact JSON), `currentFileName()` (the project file's name,
/// or null before the first save), `warn({ title, text })` (shows the message unless a dialog is
/// open; returns whether it showed), `timers` ({ setTimeout, clearTimeout }) and `now()`.
export function makeAutosave({
  storage, backup, currentText, currentFileName = () => null, warn, timers = globalThis, now = () => Date.now(),
}) {
  let writes = 0;
  let timer = null;
  let warned = false;
  let lateRead = null;

  // Local storage calls that may throw (a page without storage, a locked profile) are never fatal.
  const quietly = (work) => { try { return work(); } catch { return undefined; } };
  const forget = (promise) => promise.then(() => {}, () => {});

  function schedule() {
    if (timer !== null) timers.clearTimeout(timer);
    timer = timers.setTimeout(() => { timer = null; write(); }, DELAY);
  }

  async function write() {
    const mine = ++writes;
    const text = currentText();
    // What the backup is of goes after the backup's own place: with little room left, the backup comes first.
    const recordOrigin = () => quietly(() => storage.setItem(ORIGIN_KEY, JSON.stringify({ fileName: readFileName(currentFileName()), time: now() })));
    let failure;
    try {
      storage.setItem(AUTOSAVE_KEY, text);
    } catch (error) {
      failure = error;
    }
    if (failure === undefined) {
      recordOrigin();
      if (quietly(() => storage.getItem(MARKER_KEY)) !== null) {
        quietly(() => storage.removeItem(MARKER_KEY));
        await forget(backup.remove());
      }
      return;
    }
    quietly(() => storage.removeItem(AUTOSAVE_KEY));
    quietly(() => storage.setItem(MARKER_KEY, '1'));
    recordOrigin();
    try {
      await backup.put(text);
    } catch {
      // A newer write or a clearing has taken over; this old failure must not undo it.
      if (writes !== mine) return;
      quietly(() => storage.removeItem(MARKER_KEY));
      await forget(backup.remove());
      if (isStorageFull(failure) && !warned) warned = warn(BACKUP_STOPPED);
    }
  }

  async function clear() {
    if (timer !== null) timers.clearTimeout(timer);
    timer = null;
    writes += 1;
    quietly(() => storage.removeItem(AUTOSAVE_KEY));
    quietly(() => storage.removeItem(ORIGIN_KEY));
    const marked = quietly(() => storage.getItem(MARKER_KEY)) ?? null;
    quietly(() => storage.removeItem(MARKER_KEY));
    // The record goes even without the marker (a local storage too full to take the marker
    // leaves a record that start-up would offer again); only a marked one is waited for.
    const removing = forget(backup.remove());
    if (marked !== null) await removing;
  }

  // Read the IndexedDB record: its text, or null when it is gone. The marker goes too, unless a
  // write or clearing came after the read began: a slow read that finds nothing must not take
  // away the marker of a backup written meanwhile.
  async function readBackup(read) {
    const since = writes;
    let record;
    try {
      record = await read;
    } catch {
      record = undefined;
    }
    if (typeof record === 'string' && record !== '') return record;
    if (writes === since) quietly(() => storage.removeItem(MARKER_KEY));
    return null;
  }

  async function find() {
    const stored = quietly(() => storage.getItem(AUTOSAVE_KEY)) ?? null;
    if (typeof stored === 'string' && stored !== '') return stored;
    // The record is looked for even without the marker: when other data fills local storage to
    // the brim, the backup lands in IndexedDB but its marker finds no room.
    const TIMED_OUT = {};
    const reading = readBackup(backup.get());
    let timeout;
    const found = await Promise.race([
      reading,
      new Promise((resolve) => { timeout = timers.setTimeout(() => resolve(TIMED_OUT), LOOK_LIMIT); }),
    ]);
    timers.clearTimeout(timeout);
    if (found !== TIMED_OUT) return found;
    // A slow read keeps the marker and goes on in the background: a large backup in a busy web
    // view can take longer than start-up may wait, and it must still be offered.
    lateRead = reading;
    return null;
  }

  function late() {
    const read = lateRead;
    lateRead = null;
    return read;
  }

  return {
    /// Restart the 600 ms timer after a change.
    schedule,
    /// Write the autosave now; resolves when its storage has answered.
    write,
    /// Stop the pending write and remove the autosave wherever it is.
    clear,
    /// Look for an autosave at start-up; resolves to its text or null.
    find,
    /// Tell at once whether local storage holds the autosave or marks one in IndexedDB.
    marked: () => quietly(() => storage.getItem(AUTOSAVE_KEY) || storage.getItem(MARKER_KEY)) != null,
    /// Tell what the autosave was of: { fileName, time }, each null when not known.
    origin: () => readOrigin(quietly(() => storage.getItem(ORIGIN_KEY))),
    /// Give the read that start-up stopped waiting for (resolving to its text or null), or null.
    late,
  };
}
