// The canvas's pictures by object URL, in the browser: the page's cache hands the renderer short
// addresses, and the pictures behind them draw.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { cafeSite } from '../test/render-fixtures.js';
import { launchBrowser, serveFolder } from './browser.mjs';

test('the canvas draws its photos from cached object URLs, one per distinct picture', async () => {
  const server = await serveFolder(fileURLToPath(new URL('..', import.meta.url)));
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
    // A canvas page on the server's origin, from which the modules load.
    await page.route('**/canvas.html', (route) => route.fulfill({
      contentType: 'text/html',
      body: '<!doctype html><meta charset="utf-8"><div id="canvas" class="cw-site editing"></div>',
    }));
    await page.goto(`${server.url}canvas.html`);
    const report = await page.evaluate(async ({ base, doc }) => {
      const { renderPageBody } = await import(`${base}render/index.js`);
      const { createPictureUrls } = await import(`${base}editor/picture-urls.js`);
      const made = [];
      const urls = createPictureUrls(window);
      const pictureUrl = (source) => { const url = urls.urlFor(source); made.push(url); return url; };
      const canvas = document.getElementById('canvas');
      const draw = () => { canvas.innerHTML = renderPageBody(doc, 'home', { editing: true, pictureUrl }); urls.sweep(); };
      draw();
      const first = canvas.innerHTML;
      draw();
      const images = [...canvas.querySelectorAll('img')];
      await Promise.all(images.map((img) => img.decode()));
      const hero = getComputedStyle(canvas.querySelector('section')).backgroundImage;
      return {
        same: first === canvas.innerHTML,
        distinct: new Set(made).size,
        length: canvas.innerHTML.length,
        dataUris: (canvas.innerHTML.match(/data:image/g) ?? []).length,
        drawn: images.map((img) => img.src.startsWith('blob:') && img.naturalWidth > 0),
        hero: hero.includes('blob:'),
      };
    }, { base: server.url, doc: cafeSite() });
    assert.equal(report.same, true, 'a redraw names the same addresses');
    assert.equal(report.dataUris, 0);
    assert.ok(report.drawn.length >= 3 && report.drawn.every(Boolean), JSON.stringify(report.drawn));
    assert.equal(report.hero, true);
    assert.ok(report.distinct <= report.drawn.length + 2, `${report.distinct} addresses`);
  } finally {
    await browser.close();
    await server.close();
  }
});
