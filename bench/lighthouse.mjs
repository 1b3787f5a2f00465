// Lighthouse (mobile) scores of every template's exported home page, served from 127.0.0.1 and
// measured in Debian's Chromium. Prints figures only; nothing passes or fails here.
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { TEMPLATES } from '../web/document/templates/table.js';
import { serveFolder } from '../web/e2e/browser.mjs';
import { writeTemplateExport } from './lib/exported.mjs';
import { printRow } from './lib/measure.mjs';

// Lighthouse lives in bench/tools (installed by `make bench`), away from the editor's own packages.
const tools = createRequire(new URL('./tools/package.json', import.meta.url));
const { default: lighthouse } = await import(tools.resolve('lighthouse'));
const chromeLauncher = await import(tools.resolve('chrome-launcher'));

const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const root = mkdtempSync(join(tmpdir(), 'loomwell-lighthouse-'));
const chrome = await chromeLauncher.launch({
  chromePath: '/usr/bin/chromium',
  chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu'],
});
try {
  for (const { key } of TEMPLATES) {
    const folder = join(root, key);
    writeTemplateExport(key, folder);
    const server = await serveFolder(folder);
    const { lhr } = await lighthouse(`${server.url}index.html`, { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: CATEGORIES });
    await server.close();
    // The audits that cost points, so a score below 100 says what to look at.
    const missed = CATEGORIES.flatMap((c) => lhr.categories[c].auditRefs)
      .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
      .map((ref) => ref.id);
    const scores = CATEGORIES.map((c) => `${c} ${Math.round(lhr.categories[c].score * 100)}`).join(', ');
    printRow(`Lighthouse (mobile), ${key} template's exported home page`,
      `${scores}${missed.length ? ` (missed: ${[...new Set(missed)].join(', ')})` : ''}`);
  }
} finally {
  await chrome.kill();
  rmSync(root, { recursive: true, force: true });
}
