// Exported fixture pages laid out in Chromium at desktop and phone widths.
import '../test/support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { exportFileSet } from '../export/files.js';
import { cafeSite, shopSite } from '../test/render-fixtures.js';
import { serveExportedSites, shots } from './support/exported-sites.mjs';

const sites = { cafe: cafeSite(), shop: shopSite() };
const open = serveExportedSites(sites);
const pagesOf = (name) => exportFileSet(sites[name]).filter((f) => f.name.endsWith('.html')).map((f) => f.name);

test('every page lays out at 1280 and 390 pixels without sideways overflow on phones', async () => {
  for (const site of Object.keys(sites)) {
    for (const file of pagesOf(site)) {
      for (const width of [1280, 390]) {
        const { page, context } = await open(`${site}/${file}`, width);
        const size = await page.evaluate(() => ({ page: document.documentElement.scrollWidth, body: document.body.scrollWidth }));
        if (width === 390) {
          assert.ok(size.page <= width && size.body <= width, `${site}/${file} at ${width}: ${JSON.stringify(size)}`);
        }
        await page.screenshot({ path: join(shots, `${site}-${file.replace('.html', '')}-${width}.png`), fullPage: true });
        await context.close();
      }
    }
  }
});

test('the phone menu opens and closes through its two links', async () => {
  const { page, context } = await open('cafe/index.html', 390);
  const links = page.locator('.cw-nav-links');
  const openButton = page.locator('.cw-menu-open');
  const closeButton = page.locator('.cw-menu-close');
  assert.equal(await links.isVisible(), false);
  assert.equal(await closeButton.isVisible(), false);
  await openButton.click();
  assert.ok(page.url().endsWith('#menu'));
  assert.equal(await links.isVisible(), true);
  assert.equal(await openButton.isVisible(), false);
  await page.screenshot({ path: join(shots, 'cafe-menu-open-390.png') });
  await closeButton.click();
  assert.equal(await links.isVisible(), false);
  assert.equal(await openButton.isVisible(), true);
  await context.close();
});

test('on a wide screen the menu links show and the phone menu buttons do not', async () => {
  const { page, context } = await open('shop/about-us.html', 1280);
  assert.equal(await page.locator('.cw-nav-links').isVisible(), true);
  assert.equal(await page.locator('.cw-menu-btn').first().isVisible(), false);
  assert.equal(await page.locator('.cw-nav-links a[aria-current="page"]').textContent(), 'About');
  await context.close();
});

test('rows lay out on the twelve-column grid: side by side when wide, stacked on phones', async () => {
  for (const [width, sideBySide] of [[1280, true], [390, false]]) {
    const { page, context } = await open('cafe/index.html', width);
    const boxes = await page.locator('#sec-menu .cw-el-card').evaluateAll((cards) => cards.map((c) => c.getBoundingClientRect().top));
    assert.equal(boxes.length, 3);
    assert.equal(boxes.every((top) => Math.abs(top - boxes[0]) < 1), sideBySide, `${width}: ${boxes}`);
    const middle = await page.locator('#sec-hero .cw-el-button').evaluate((el) => {
      const box = el.getBoundingClientRect();
      const row = el.parentElement.getBoundingClientRect();
      return { left: box.left - row.left, right: row.right - box.right };
    });
    assert.ok(Math.abs(middle.left - middle.right) < 2, `a middle block sits centred: ${JSON.stringify(middle)}`);
    await context.close();
  }
});
