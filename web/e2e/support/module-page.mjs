// A blank page on a server of the web sources, so a test can import the editor's own modules
// into it and try one part of the interface (a panel's fields) as a person uses it.
import { before, after } from 'node:test';
import { fileURLToPath } from 'node:url';
import { launchBrowser, serveFolder } from '../browser.mjs';

const webRoot = fileURLToPath(new URL('../..', import.meta.url));

/// Start Chromium and serve the web sources for a file's tests; `open(body)` gives a page with that markup
/// whose `window.modules(path)` imports a source module (paths from web/, such as "editor/state.js").
export function useModulePage() {
  const handle = { browser: null, server: null, open: null };
  before(async () => {
    handle.browser = await launchBrowser();
    handle.server = await serveFolder(webRoot);
    handle.open = async (body) => {
      const page = await handle.browser.newPage();
      page.setDefaultTimeout(10_000);
      const url = handle.server.url;
      await page.route(url + 'blank.html', (route) => route.fulfill({
        contentType: 'text/html',
        body: `<!doctype html><meta charset="utf-8"><link rel="stylesheet" href="${url}editor/ui/editor.css">`
          + `<link rel="stylesheet" href="${url}editor/ui/panel.css"><body>${body}`
          + `<script>window.modules = (path) => import(${JSON.stringify(url)} + path);</script>`,
      }));
      await page.goto(url + 'blank.html');
      return page;
    };
  });
  after(async () => {
    await handle.browser?.close();
    await handle.server?.close();
  });
  return handle;
}
