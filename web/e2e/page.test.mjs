import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, serveFolder } from './browser.mjs';

const built = process.env.LOOMWELL_WEB_BUILD ?? join(dirname(fileURLToPath(import.meta.url)), '../../build/web');
let browser, server;

before(async () => {
  browser = await launchBrowser();
  server = await serveFolder(built);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test('the built editor page opens in a browser without the host', async () => {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(server.url + 'index.html');
  assert.equal(await page.title(), 'Loomwell 2027');
  assert.match(await page.locator('#canvas').innerText(), /Café Luna/);
  assert.deepEqual(errors, []);
  await page.close();
});
