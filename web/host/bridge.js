// Loomwell's bridge: injected into the editor page before the page's own script.
// It gives the page the browser's file pickers backed by native dialogs,
// window.LoomwellHost, the window title, the close question, arrived files and
// outside links — all through one channel to the host.
(() => {
  'use strict';

  if (window.__loomwellBridge) return;
  window.__loomwellBridge = true;

  // Kept before the page's script runs, so a page that replaces fetch cannot redirect host calls.
  const send = window.fetch.bind(window);

  // Ask the host to run a command; resolve with JSON or an ArrayBuffer, reject with the error text.
  async function invoke(cmd, args, options = {}) {
    try {
      const raw = args instanceof ArrayBuffer || ArrayBuffer.isView(args);
      const response = await send('/__invoke/' + cmd, {
        method: 'POST',
        body: raw ? args : JSON.stringify(args ?? {}),
        headers: { ...options.headers, 'content-type': raw ? 'application/octet-stream' : 'application/json' },
      });
      if (!response.ok) throw await response.text();
      const type = response.headers.get('content-type') || '';
      return type.startsWith('application/octet-stream') ? await response.arrayBuffer() : await response.json();
    } catch (error) {
      // The page always sees a plain string, whether the host refused or the request never arrived.
      throw typeof error === 'string' ? error : String(error?.message ?? error);
    }
  }

  // Run a command whose answer nobody needs; its errors are swallowed.
  function quietly(cmd, args) {
    return invoke(cmd, args).catch(() => {});
  }

  // Give the last segment of a path, splitting at slashes and backslashes alike.
  function lastSegment(path) {
    return path.split(/[\\/]/).pop();
  }

  // Turn one write() argument into bytes, or throw the TypeError the page can report.
  async function toBytes(value) {
    if (value !== null && typeof value === 'object' && value.type === 'write' && 'data' in value) value = value.data;
    if (typeof value === 'string') return new TextEncoder().encode(value);
    if (value instanceof Blob) return new Uint8Array(await value.arrayBuffer());
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    if (ArrayBuffer.isView(value)) return new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
    throw new TypeError('Loomwell cannot write this kind of data.');
  }

  // Join byte chunks in order into one array.
  function joinBytes(chunks) {
    const all = new Uint8Array(chunks.reduce((sum, chunk) => sum + chunk.byteLength, 0));
    let offset = 0;
    for (const chunk of chunks) {
      all.set(chunk, offset);
      offset += chunk.byteLength;
    }
    return all;
  }

  // Make a writable that gathers chunks and sends them to the host in one write_file call on close.
  function writable(path) {
    // Conversions are kept as promises in call order, so a slow Blob cannot fall behind a later string.
    let chunks = [];
    return {
      write(data) {
        const chunk = toBytes(data);
        chunks.push(chunk);
        return chunk.then(() => undefined, (error) => {
          chunks = chunks.filter((kept) => kept !== chunk);
          throw error;
        });
      },
      async close() {
        const bytes = joinBytes(await Promise.all(chunks));
        await invoke('write_file', bytes, { headers: { 'x-path': encodeURIComponent(path) } });
      },
      async abort() {
        chunks = [];
      },
    };
  }

  // Paths behind the file handles this bridge gave out; fileState reads them.
  const handlePaths = new WeakMap();

  // Make a file handle that writes the given path through the host.
  function fileHandle(path) {
    const handle = { kind: 'file', name: lastSegment(path), createWritable: async () => writable(path) };
    handlePaths.set(handle, path);
    return handle;
  }

  // Make a folder handle whose children the host derives from the given chosen folder.
  function folderHandle(path) {
    return {
      kind: 'directory',
      name: lastSegment(path),
      async getDirectoryHandle(name, options) {
        return folderHandle(await invoke('child_dir', { parent: path, name: String(name), create: Boolean(options?.create) }));
      },
      async getFileHandle(name) {
        return fileHandle(await invoke('child_file', { parent: path, name: String(name) }));
      },
    };
  }

  // Turn the host's project file object into the page's form, or null when it is not one.
  function projectFile(value) {
    if (!value || typeof value.path !== 'string' || typeof value.text !== 'string') return null;
    const name = typeof value.name === 'string' && value.name !== '' ? value.name : lastSegment(value.path);
    return { name, text: value.text, handle: fileHandle(value.path) };
  }

  // Make the exception the browser throws when the person cancels a picker.
  function aborted() {
    return new DOMException('The user aborted a request.', 'AbortError');
  }

  // Save through the native Save dialog; the handle writes through the host.
  window.showSaveFilePicker = async (options) => {
    const entry = options?.types?.[0] || {};
    const answer = await invoke('pick_save_file', {
      suggestedName: options?.suggestedName == null ? '' : String(options.suggestedName),
      filterName: entry.description == null ? 'File' : String(entry.description),
      extensions: Object.values(entry.accept || {}).flat().map(String),
    });
    if (answer === null) throw aborted();
    return fileHandle(answer);
  };

  // Choose a folder through the native dialog; names below it come from the host.
  window.showDirectoryPicker = async () => {
    const answer = await invoke('pick_folder');
    if (answer === null) throw aborted();
    return folderHandle(answer);
  };

  // Ask the host for a screen colour; Escape cancels the pipette while it waits.
  async function pickColour() {
    const onKey = (event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      event.stopPropagation();
      quietly('pipette_cancel');
    };
    window.addEventListener('keydown', onKey, true);
    try {
      const colour = await invoke('pick_screen_colour');
      return typeof colour === 'string' && /^#[0-9a-f]{6}$/.test(colour) ? colour : null;
    } finally {
      window.removeEventListener('keydown', onKey, true);
    }
  }

  // Frame the website's files for the host: per file the name's length, the name, the data's
  // length and the data, lengths as 32-bit little-endian numbers.
  function framedFiles(files) {
    const encoder = new TextEncoder();
    const pieces = files.flatMap(({ name, data }) => [encoder.encode(name), typeof data === 'string' ? encoder.encode(data) : data]);
    const all = new Uint8Array(pieces.reduce((sum, piece) => sum + 4 + piece.byteLength, 0));
    const view = new DataView(all.buffer);
    let offset = 0;
    for (const piece of pieces) {
      view.setUint32(offset, piece.byteLength, true);
      all.set(piece, offset + 4);
      offset += 4 + piece.byteLength;
    }
    return all;
  }

  // Publishing: the host does the network; passwords go straight to the desktop's secret store.
  const publish = Object.freeze({
    start: (files, connection) => invoke('publish_start', framedFiles(files),
      { headers: { 'x-publish': encodeURIComponent(JSON.stringify(connection)) } }),
    progress: () => invoke('publish_progress'),
    cancel: () => quietly('publish_cancel'),
    test: (connection) => invoke('publish_test', connection),
    keepLogin: (connection, secret) => invoke('publish_keep_login', { ...connection, secret }),
    forget: (connection) => invoke('publish_forget', connection),
    chooseKey: () => invoke('publish_choose_key'),
  });

  let lastFileStateKey;

  // The page's window on the host; frozen so page code cannot swap its methods.
  const host = {
    launchFile: async () => projectFile(await invoke('launch_file')),
    // Whether the program was started with a file, which launchFile will then give.
    launchFileWaiting: window.__LOOMWELL_LAUNCH__ === true,
    pickProjectFile: async () => projectFile(await invoke('pick_open_file')),
    async lastFile() {
      const answer = await invoke('last_file');
      if (typeof answer?.missing === 'string') return { missing: answer.missing };
      return projectFile(answer);
    },
    ready() {
      quietly('page_ready');
    },
    appInfo: async () => invoke('app_info'),
    publish,
    openGuide() {
      quietly('show_guide');
    },
    fileState(state) {
      if (window.__LOOMWELL_MAC__ !== true) return;
      const edited = Boolean(state?.edited);
      const path = handlePaths.get(state?.handle) ?? null;
      const key = `${edited}|${path}`;
      if (key === lastFileStateKey) return;
      lastFileStateKey = key;
      quietly('file_state', { edited, path });
    },
  };
  if (window.__LOOMWELL_PIPETTE__ === true) host.pickColour = pickColour;
  window.LoomwellHost = Object.freeze(host);

  let lastTitle;

  // Send document.title to the window title unless it is the one sent last.
  function sendTitle() {
    let title = document.title;
    if (window.__LOOMWELL_MAC__ === true && title.startsWith('*')) title = title.slice(1);
    if (title === lastTitle) return;
    lastTitle = title;
    quietly('set_title', { title });
  }

  // Send the title now and again whenever the head (where the title lives) changes.
  function watchTitle() {
    const target = document.head || document.documentElement;
    new MutationObserver(sendTitle).observe(target, { childList: true, characterData: true, subtree: true });
    sendTitle();
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', watchTitle, { once: true });
  else watchTitle();

  // Answer the host's close question `round`: heard at once, then the page's choice.
  window.__loomwellClose = (round) => {
    // "Heard" goes first; the answer waits for it so the host never sees an answer to an unheard question.
    const heard = quietly('close_heard', { round });
    let answered = false;
    const answer = (value) => {
      if (answered) return;
      answered = true;
      heard.then(() => quietly('close_answer', { round, close: value !== false }));
    };
    const loomwell = window.Loomwell;
    if (typeof loomwell?.closeRequested !== 'function') return answer(true);
    try {
      Promise.resolve(loomwell.closeRequested()).then(answer, () => answer(true));
    } catch {
      answer(true);
    }
  };

  // Take the file a later launch handed over and open it in the page.
  window.__loomwellIncoming = () => {
    invoke('take_incoming')
      .then((value) => {
        const file = projectFile(value);
        const loomwell = window.Loomwell;
        if (file && typeof loomwell?.openFile === 'function') return loomwell.openFile(file);
      })
      .catch(() => {});
  };

  // Send primary clicks on web, email and phone links to the person's browser.
  function onLinkClick(event) {
    if (event.defaultPrevented || event.button !== 0) return;
    const anchor = event.target?.closest?.('a[href]');
    if (!anchor) return;
    if (!/^(https?|mailto|tel):/i.test(anchor.getAttribute('href') || '')) return;
    event.preventDefault();
    quietly('open_link', { url: anchor.href });
  }

  // Watch a document's link clicks, once per document.
  function watchLinks(doc) {
    if (!doc || doc.__loomwellLinks) return;
    doc.__loomwellLinks = true;
    doc.addEventListener('click', onLinkClick);
  }

  // Watch the links of a same-origin frame once it has loaded.
  function onFrameLoad(event) {
    if (event.target?.localName !== 'iframe') return;
    try {
      watchLinks(event.target.contentDocument);
    } catch {
      // A frame from another origin stays with the host's navigation policies.
    }
  }

  watchLinks(document);
  document.addEventListener('load', onFrameLoad, true);
})();
