import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';
import { createServer } from 'node:http';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';
import { before, after } from 'node:test';
import { exportFileSet } from '../export/files.js';

const chromiumArgs = [
  '--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run',
];

/// Launch Debian's Chromium headless, the browser every page test runs in.
export function launchBrowser() {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumArgs, headless: true });
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png', '.svg': 'image/svg+xml', '.jpg': 'image/jpeg', '.webp': 'image/webp', '.gif': 'image/gif', '.woff2': 'font/woff2' };

/// Serve a folder on 127.0.0.1 on a free port; resolves to { url, close }.
export async function serveFolder(root) {
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (path.includes('..')) { res.writeHead(400).end(); return; }
    try {
      const body = await readFile(join(root, path.endsWith('/') ? path + 'index.html' : path));
      res.writeHead(200, { 'content-type': types[extname(path)] ?? 'application/octet-stream' }).end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

/// Export each site of { name: document } into a folder of that name, serve them and start Chromium
/// for the tests of one file; all stop after them. Returns a live handle: `browser`, `server` and
/// `files` (name → the export's file set) are set once the file's tests start.
export function useExportedSites(sites, exportOptions = {}) {
  const handle = { browser: null, server: null, files: {} };
  let root;
  before(async () => {
    root = await mkdtemp(join(tmpdir(), 'loomwell-sites-'));
    for (const [name, doc] of Object.entries(sites)) {
      handle.files[name] = exportFileSet(doc, exportOptions);
      for (const file of handle.files[name]) {
        const path = join(root, name, file.name);
        await mkdir(dirname(path), { recursive: true });
        await writeFile(path, file.data);
      }
    }
    handle.server = await serveFolder(root);
    handle.browser = await launchBrowser();
  });
  after(async () => {
    await handle.browser?.close();
    await handle.server?.close();
    if (root) await rm(root, { recursive: true, force: true });
  });
  return handle;
}

/// The folder the bundled editor page is built into (overridable for a fresh build elsewhere).
export const builtEditor = process.env.LOOMWELL_WEB_BUILD
  ?? join(fileURLToPath(new URL('.', import.meta.url)), '../../build/web');

/// Start Chromium and serve the built editor for the tests of one file; both stop after them.
/// Returns a live handle: `browser` and `server` are set once the file's tests start.
export function useBuiltEditor() {
  const handle = { browser: null, server: null };
  before(async () => {
    handle.browser = await launchBrowser();
    handle.server = await serveFolder(builtEditor);
  });
  after(async () => {
    await handle.browser?.close();
    await handle.server?.close();
  });
  return handle;
}

/// Open the built editor in a fresh context as the program does with a project file given at launch (the host a
/// stand-in), and wait for the canvas and, when given, the `ready` selector; `init(page)` runs before the page
/// loads. Resolves to { page, errors, close } with the page's errors collected.
export async function openEditorWith(handle, doc, { name = 'site.loomwell', viewport = { width: 1440, height: 900 }, init = null, ready = null } = {}) {
  const context = await handle.browser.newContext({ viewport });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (init) await init(page);
  await page.addInitScript(([fileName, fileText]) => {
    window.LoomwellHost = { launchFileWaiting: true, launchFile: async () => ({ name: fileName, text: fileText }), ready() {} };
  }, [name, JSON.stringify(doc)]);
  await page.goto(handle.server.url + 'index.html');
  await page.locator('#canvas [data-section-id]').first().waitFor();
  if (ready) await page.locator(ready).first().waitFor();
  return { page, errors, close: () => context.close() };
}

/// Run `body({ page })` on an editor being opened (a promise of openEditorWith's answer), then check that the page
/// threw no error; the editor closes afterwards, also when the body failed.
export async function withEditor(opening, body) {
  const { page, errors, close } = await opening;
  try {
    await body({ page });
    assert.deepEqual(errors, [], 'the page threw no error');
  } finally {
    await close();
  }
}
