// The autosave's IndexedDB record: database "cobbleweb", store "autosave", one record.
const DATABASE = 'cobbleweb';
const STORE = 'autosave';
const RECORD = 'cobbleweb-autosave-2027';

/// Make the record's put, get and remove over an IndexedDB factory (the page's `indexedDB`).
export function makeBackupRecord(factory = globalThis.indexedDB) {
  let opening = null;

  // The open database is kept and reused; a failed open is forgotten so the next use tries again.
  function database() {
    if (!opening) {
      opening = open().catch((error) => {
        opening = null;
        throw error;
      });
    }
    return opening;
  }

  function open() {
    return new Promise((resolve, reject) => {
      if (!factory) { reject(new Error('no IndexedDB here')); return; }
      let request;
      try {
        request = factory.open(DATABASE, 1);
      } catch {
        reject(new Error('IndexedDB would not open'));
        return;
      }
      request.onupgradeneeded = () => request.result.createObjectStore(STORE);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(new Error('IndexedDB would not open'));
      request.onblocked = () => reject(new Error('IndexedDB was blocked'));
    });
  }

  // Run one request in its own transaction; succeeds when the transaction completes.
  async function run(mode, makeRequest) {
    const db = await database();
    return new Promise((resolve, reject) => {
      let transaction;
      let request;
      try {
        transaction = db.transaction(STORE, mode);
        request = makeRequest(transaction.objectStore(STORE));
      } catch {
        reject(new Error('IndexedDB refused'));
        return;
      }
      transaction.oncomplete = () => resolve(request.result);
      transaction.onerror = () => reject(new Error('IndexedDB refused'));
      transaction.onabort = () => reject(new Error('IndexedDB gave up'));
    });
  }

  return {
    /// Store the autosave text in the record.
    put: (text) => run('readwrite', (store) => store.put(text, RECORD)).then(() => undefined),
    /// Read the record's text (undefined when there is none).
    get: () => run('readonly', (store) => store.get(RECORD)),
    /// Delete the record.
    remove: () => run('readwrite', (store) => store.delete(RECORD)).then(() => undefined),
  };
}
