// Page weight: the bytes a phone fetches for the café's exported home page (the HTML, the style
// sheet, the font files and the photos it shows), served from 127.0.0.1 and loaded in Debian's
// Chromium at 390 pixels. `node bench/page-weight.mjs [folder]` weighs an export already written
// there instead, to compare with an earlier one. Prints figures only; nothing passes or fails here.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, serveFolder } from '../web/e2e/browser.mjs';
import { writeTemplateExport } from './lib/exported.mjs';
import { bytes, printRow } from './lib/measure.mjs';

const given = process.argv[2];
const work = mkdtempSync(join(tmpdir(), 'loomwell-bench-weight-'));
const folder = given ?? join(work, 'cafe');
if (!given) writeTemplateExport('cafe', folder);
const server = await serveFolder(folder);
const browser = await launchBrowser();
try {
  const tab = await browser.newPage({ viewport: { width: 390, height: 844 } });
  const sizes = new Map();
  tab.on('response', async (response) => {
    const body = await response.body().catch(() => null);
    if (body) sizes.set(new URL(response.url()).pathname, body.length);
  });
  await tab.goto(`${server.url}index.html`, { waitUntil: 'networkidle' });
  await tab.evaluate(() => document.fonts.ready);
  // Scrolled to the end, so that every picture and face the page shows has been fetched.
  await tab.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
  await tab.waitForLoadState('networkidle');
  const kinds = [['HTML', /\.html$/], ['CSS', /\.css$/], ['fonts', /^\/fonts\//], ['photos', /^\/photos\//]];
  const parts = kinds.map(([name, pattern]) => {
    const matching = [...sizes].filter(([path]) => pattern.test(path));
    return `${name} ${bytes(matching.reduce((sum, [, size]) => sum + size, 0))} in ${matching.length}`;
  });
  const total = [...sizes.values()].reduce((sum, size) => sum + size, 0);
  printRow(`Weight of the café's exported home page on a phone, ${sizes.size} files (${parts.join(', ')})`, bytes(total));
} finally {
  await browser.close();
  await server.close();
  rmSync(work, { recursive: true, force: true });
}
