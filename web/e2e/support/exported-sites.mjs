// Exported sites served to Chromium for the tests of one file, as a visitor's browser sees them.
import { before } from 'node:test';
import { mkdir } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { useExportedSites } from '../browser.mjs';

/// Holds the folder screenshots land in for a person to look at; it is kept after the run.
export const shots = process.env.LOOMWELL_SHOTS ?? join(tmpdir(), 'loomwell-render-shots');

/// Export each document of `sites` ({ name: doc }) and serve them to Chromium for the file's tests
/// (see useExportedSites). Returns `open(path, width)`, which loads an exported page with script off
/// (the exported site has none) and resolves to { page, context }.
export function serveExportedSites(sites) {
  const exported = useExportedSites(sites);
  before(() => mkdir(shots, { recursive: true }));
  return async function open(path, width) {
    const context = await exported.browser.newContext({ viewport: { width, height: 800 }, javaScriptEnabled: false });
    const page = await context.newPage();
    await page.goto(exported.server.url + path);
    return { page, context };
  };
}
