// The sanitiser in a real browser: its own HTML parser, and the outputs parsed into a live page.
import test from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { launchBrowser, serveFolder } from './browser.mjs';
import '../test/support/dom.js';
import { sanitise } from '../document/richtext.js';
import { hostileInputs, storedFormProblems } from '../test/support/richtext-corpus.js';

const webRoot = fileURLToPath(new URL('..', import.meta.url));

// Any of these hooks firing means a payload ran.
const trap = `<script>
  window.__ran = [];
  for (const name of ['alert', 'confirm', 'prompt', 'print']) window[name] = (...a) => window.__ran.push(name + ':' + a.join());
  document.addEventListener('securitypolicyviolation', (e) => window.__ran.push('csp:' + e.blockedURI));
</script>`;

test('hostile HTML sanitised in Chromium runs nothing when the output is parsed into a page', async (t) => {
  const server = await serveFolder(webRoot);
  const browser = await launchBrowser();
  t.after(async () => { await browser.close(); await server.close(); });
  const page = await browser.newPage();
  const dialogs = [];
  page.on('dialog', (dialog) => { dialogs.push(dialog.message()); dialog.dismiss().catch(() => {}); });
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));

  // An empty page on the server's origin, so the modules can be imported.
  await page.route(server.url + 'blank.html', (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html>' }));
  await page.goto(server.url + 'blank.html');
  const inBrowser = await page.evaluate(async ({ url, inputs }) => {
    const { sanitise: clean } = await import(url + 'document/richtext.js');
    return inputs.map(clean);
  }, { url: server.url, inputs: hostileInputs });

  hostileInputs.forEach((input, i) => {
    assert.deepEqual(storedFormProblems(inBrowser[i]), [], `${input} → ${inBrowser[i]}`);
    assert.equal(inBrowser[i], sanitise(input), `Chromium and jsdom agree on ${input}`);
  });

  requests.length = 0;
  for (const output of inBrowser) {
    await page.setContent(`<!doctype html>${trap}<div id="box" contenteditable>${output}</div>`);
    await page.evaluate(async () => {
      for (const el of document.querySelectorAll('#box *')) el.dispatchEvent(new MouseEvent('mouseover', { bubbles: true }));
      await new Promise((resolve) => setTimeout(resolve, 30));
    });
    assert.deepEqual(await page.evaluate(() => window.__ran), [], output);
  }
  assert.deepEqual(dialogs, []);
  assert.deepEqual(requests.filter((url) => !url.startsWith('data:')), []);
});

test('the trap notices a payload that is not sanitised', async (t) => {
  const browser = await launchBrowser();
  t.after(() => browser.close());
  const page = await browser.newPage();
  await page.setContent(`<!doctype html>${trap}<div>${hostileInputs[3]}</div>`);
  await page.waitForFunction(() => window.__ran.length > 0);
  assert.deepEqual(await page.evaluate(() => window.__ran), ['alert:1']);
});
