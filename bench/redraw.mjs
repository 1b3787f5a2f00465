// Canvas redraw cost: the editor's redraw of a 40-section page in Chromium, against assigning
// the same HTML with innerHTML (each followed by layout), as a ratio. Prints figures only.
import { createRequire } from 'node:module';
import { readFile } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from '../web/e2e/browser.mjs';

const RUNS = 60;
const root = (path) => fileURLToPath(new URL(`../${path}`, import.meta.url));
const { build } = createRequire(root('web/package.json'))('esbuild');

const bundled = await build({ entryPoints: [root('bench/redraw-page.js')], bundle: true, format: 'esm', write: false, loader: { '.css': 'text' } });
const script = bundled.outputFiles[0].text.replaceAll('</script', '<\\/script');
const built = await readFile(root('build/web/index.html'), 'utf8');
const html = built.replace(/<script type="module">[\s\S]*<\/script>/, () => `<script type="module">${script}</script>`);

const browser = await launchBrowser();
const page = await browser.newPage({ viewport: { width: 1440, height: 900 } });
await page.setContent(html);
await page.waitForFunction(() => typeof window.benchRedraw === 'function');
await page.evaluate((runs) => window.benchRedraw(runs), 10);
const { redraw, plain, render, bytes } = await page.evaluate((runs) => window.benchRedraw(runs), RUNS);
await browser.close();

console.log(`Canvas redraw, 40-section page (${Math.round(bytes / 1024)} KB of HTML), median of ${RUNS} in Chromium:`);
console.log(`  redraw ${redraw.toFixed(2)} ms, innerHTML of the same HTML ${plain.toFixed(2)} ms, ratio ${(redraw / plain).toFixed(2)}`);
console.log(`  (the renderer's share of a redraw: ${render.toFixed(2)} ms)`);
