// Exported sites served to Chromium for the tests of one file, as a visitor's browser sees them.
import { before, after } from 'node:test';
import { mkdtemp, mkdir, writeFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { exportFileSet } from '../../export/files.js';
import { launchBrowser, serveFolder } from '../browser.mjs';

/// Holds the folder screenshots land in for a person to look at; it is kept after the run.
export const shots = process.env.LOOMWELL_SHOTS ?? join(tmpdir(), 'loomwell-render-shots');

/// Export each document of `sites` ({ name: doc }) into a folder of that name, serve them and start Chromium
/// before the file's tests, and stop both after them. Returns `open(path, width)`, which loads an exported
/// page with script off (the exported site has none) and resolves to { page, context }.
export function serveExportedSites(sites) {
  let root;
  let server;
  let browser;
  before(async () => {
    root = await mkdtemp(join(tmpdir(), 'loomwell-exported-'));
    await mkdir(shots, { recursive: true });
    for (const [name, doc] of Object.entries(sites)) {
      for (const file of exportFileSet(doc)) {
        const path = join(root, name, file.name);
        await mkdir(dirname(path), { recursive: true });
        await writeFile(path, file.data);
      }
    }
    server = await serveFolder(root);
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
    await rm(root, { recursive: true, force: true });
  });
  return async function open(path, width) {
    const context = await browser.newContext({ viewport: { width, height: 800 }, javaScriptEnabled: false });
    const page = await context.newPage();
    await page.goto(server.url + path);
    return { page, context };
  };
}
