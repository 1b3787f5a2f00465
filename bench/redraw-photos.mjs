// Canvas redraw with photos: a 40-section page whose pictures are 150 KB JPEG photos, rendered in
// editing mode and assigned to the canvas in Chromium, once with the photos as data URIs in the
// markup and once through the page's cache of object URLs. Prints figures only.
import { fileURLToPath } from 'node:url';
import { launchBrowser, serveFolder } from '../web/e2e/browser.mjs';
import { benchPhotos } from './lib/photos.mjs';

const SECTIONS = 40;
const RUNS = 7;

function fixture(photos) {
  const sections = Array.from({ length: SECTIONS }, (_, s) => ({
    id: `sec-${s}`,
    ...(s % 4 === 0 ? { background: { type: 'image', image: photos[s] } } : {}),
    rows: [{ id: `row-${s}`, elements: [
      { id: `el-${s}-t`, type: 'text', colSpan: 6, props: { text: `<strong>Section ${s}</strong> fresh bread every morning` } },
      { id: `el-${s}-p`, type: 'image', colSpan: 6, props: { src: photos[(s + 1) % photos.length], alt: `Photo ${s}` } },
    ] }],
  }));
  return { formatVersion: 6, edition: 2027, site: { settings: { textScale: 2 }, pages: [{ id: 'home', name: 'Home', sections }] } };
}

const server = await serveFolder(fileURLToPath(new URL('../web/', import.meta.url)));
const browser = await launchBrowser();
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  await page.route('**/canvas.html', (route) => route.fulfill({
    contentType: 'text/html', body: '<!doctype html><meta charset="utf-8"><div id="canvas" class="cw-site editing"></div>',
  }));
  await page.goto(`${server.url}canvas.html`);
  const figures = await page.evaluate(async ({ base, doc, runs }) => {
    const { renderPageBody } = await import(`${base}render/index.js`);
    const { createPictureUrls } = await import(`${base}editor/picture-urls.js`);
    const canvas = document.getElementById('canvas');
    const urls = createPictureUrls(window);
    const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const measure = (options) => {
      const render = [];
      const assign = [];
      let html = '';
      for (let run = 0; run < runs; run += 1) {
        let start = performance.now();
        html = renderPageBody(doc, 'home', { editing: true, ...options });
        render.push(performance.now() - start);
        start = performance.now();
        canvas.innerHTML = html;
        canvas.getBoundingClientRect();
        assign.push(performance.now() - start);
        urls.sweep();
      }
      return { render: median(render), assign: median(assign), size: html.length };
    };
    return { data: measure({}), objects: measure({ pictureUrl: urls.urlFor }) };
  }, { base: server.url, doc: fixture(benchPhotos(SECTIONS)), runs: RUNS });
  const { data, objects } = figures;
  const line = (name, f) => `${name}: markup ${(f.size / 1048576).toFixed(2)} MiB, render ${f.render.toFixed(1)} ms, assign ${f.assign.toFixed(1)} ms`;
  console.log(`canvas redraw, ${SECTIONS} sections with photos (median of ${RUNS}, Chromium)`);
  console.log(line('  photos as data URIs', data));
  console.log(line('  photos by object URL', objects));
  console.log(`redraw ratio with photos, data URIs / object URLs: ${((data.render + data.assign) / (objects.render + objects.assign)).toFixed(2)}`);
  console.log(`render / assign with object URLs: ${(objects.render / objects.assign).toFixed(2)}`);
} finally {
  await browser.close();
  await server.close();
}
