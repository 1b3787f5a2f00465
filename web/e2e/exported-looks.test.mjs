// Exported pages as a visitor sees them: heading sizes from the size table, no sideways scroll
// from a long word, buttons and empty pictures that line up, and Greek words in the site's font.
import '../test/support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { baseCss } from '../render/site-css.js';
import { serveExportedSites, shots } from './support/exported-sites.mjs';

const text = (id, words, props = {}) => ({ id, type: 'text', colSpan: 12, props: { text: words, ...props } });
const row = (id, ...elements) => ({ id, elements });

const headings = [
  ['el-h1', 'heading', 'normal'], ['el-h2', 'heading', 'small'], ['el-h3', 'heading', 'large'], ['el-h4', 'heading', 'xlarge'],
  ['el-s1', 'subheading', 'normal'], ['el-s2', 'subheading', 'small'], ['el-s3', 'subheading', 'large'], ['el-s4', 'subheading', 'xlarge'],
];

function site(settings, sections) {
  return {
    formatVersion: 6, edition: 2027,
    site: { settings: { textScale: 2, accent: '#1f4e79', ...settings }, pages: [{ id: 'home', name: 'Home', sections }] },
  };
}

const sites = {
  looks: site({}, [
    {
      id: 'sec-text',
      rows: [
        row('row-long', text('el-long', 'Malermeisterbetrieb', { variant: 'heading', textSize: 'xlarge' })),
        ...headings.map(([id, variant, size]) => row(`row-${id}`, text(id, `Fresh ${variant} ${size}`, { variant, textSize: size }))),
      ],
    },
    {
      id: 'sec-parts',
      rows: [
        row('row-btn', { id: 'el-btn', type: 'button', colSpan: 12, props: { text: 'Call us', link: 'tel:123', more: [{ text: 'Find us', link: 'https://example.com', style: 'secondary' }] } }),
        row('row-pic', { id: 'el-pic', type: 'image', colSpan: 4, props: { alt: 'Shop front' } }, { ...text('el-next', 'Beside the picture'), colSpan: 8 }),
      ],
    },
  ]),
  greek: site({ lang: 'el', fonts: { heading: 'inter', body: 'inter' } }, [
    { id: 'sec-gr', rows: [row('row-gr', text('el-gr', 'Καλώς ήρθατε στο αρτοποιείο μας', { variant: 'heading' }))] },
  ]),
};

const open = serveExportedSites(sites);

// The size the base style sheet's table gives a variant and size at a viewport width, in pixels.
function tableSize(variant, size, width) {
  const selector = `.cw-el-text.variant-${variant}${size === 'normal' ? '' : `.ts-${size}`}{`;
  const rule = baseCss.slice(baseCss.indexOf(selector) + selector.length);
  const [, low, vw, high] = /^font-size:clamp\(([\d.]+)rem, ([\d.]+)vw, ([\d.]+)rem\)/.exec(rule);
  return Math.min(Math.max(low * 16, (vw * width) / 100), high * 16);
}

test('headings take their size from the size table alone, at 1280 and 390 pixels', async () => {
  for (const width of [1280, 390]) {
    const { page, context } = await open('looks/index.html', width);
    for (const [id, variant, size] of headings) {
      const drawn = await page.locator(`${variant === 'heading' ? 'h1' : 'h2'}:text-is("Fresh ${variant} ${size}")`)
        .evaluate((el) => parseFloat(getComputedStyle(el).fontSize));
      const expected = tableSize(variant, size, width);
      assert.ok(Math.abs(drawn - expected) < 0.5, `${id} at ${width}: ${drawn} px, table ${expected} px`);
    }
    const weight = await page.locator('h2').first().evaluate((el) => getComputedStyle(el).fontWeight);
    assert.equal(weight, '600', 'a subheading keeps the weight of its variant');
    await page.screenshot({ path: join(shots, `looks-${width}.png`), fullPage: true });
    await context.close();
  }
});

test('a long word in an extra-large heading does not make a phone page scroll sideways', async () => {
  const { page, context } = await open('looks/index.html', 390);
  const size = await page.evaluate(() => ({ page: document.documentElement.scrollWidth, body: document.body.scrollWidth }));
  assert.ok(size.page <= 390 && size.body <= 390, JSON.stringify(size));
  await context.close();
});

test('a solid and an outline button side by side are the same height; an empty picture fits its column', async () => {
  for (const width of [1280, 390]) {
    const { page, context } = await open('looks/index.html', width);
    const heights = await page.locator('.cw-btn').evaluateAll((els) => els.map((el) => el.getBoundingClientRect().height));
    assert.equal(heights.length, 2);
    assert.ok(Math.abs(heights[0] - heights[1]) < 0.5, `${width}: ${heights}`);
    const boxes = await page.locator('.cw-el-image').evaluate((el) => ({
      column: el.getBoundingClientRect().width, picture: el.querySelector('.placeholder').getBoundingClientRect().width,
    }));
    assert.ok(Math.abs(boxes.column - boxes.picture) < 0.5, `${width}: ${JSON.stringify(boxes)}`);
    await page.locator('#sec-parts').screenshot({ path: join(shots, `looks-parts-${width}.png`) });
    await context.close();
  }
});

test('a Greek site draws its words in its chosen font', async () => {
  const { page, context } = await open('greek/index.html', 1280);
  const report = await page.evaluate(async () => {
    await document.fonts.ready;
    const heading = document.querySelector('h1');
    const width = (family) => {
      const probe = heading.cloneNode(true);
      probe.style.cssText = `font-family:${family};display:inline;white-space:nowrap`;
      heading.after(probe);
      const w = probe.getBoundingClientRect().width;
      probe.remove();
      return w;
    };
    const greekFaces = [...document.fonts].filter((face) => /U\+370/i.test(face.unicodeRange));
    return {
      greek: greekFaces.map((face) => `${face.family} ${face.status}`),
      own: width('"CW Inter", Arial'),
      fallback: width('Arial'),
    };
  });
  assert.deepEqual(report.greek, ['CW Inter loaded']);
  assert.notEqual(report.own, report.fallback);
  await page.screenshot({ path: join(shots, 'greek-1280.png') });
  await context.close();
});
