// Turns the drawn scenes of tools/photo-scenes.mjs into the templates' sample JPEG pictures in
// document/templates/photos/, once, by hand: `node tools/draw-sample-photos.mjs [name…]`.
// Chromium draws each SVG and saves it as JPEG at the best quality that stays within 40 KB (the page carries all twenty).
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from '../e2e/browser.mjs';
import { SCENES, sceneSvg } from './photo-scenes.mjs';

const folder = fileURLToPath(new URL('../document/templates/photos/', import.meta.url));
const MOST_BYTES = 40 * 1024;
const wanted = process.argv.slice(2);

const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  for (const scene of SCENES.filter((item) => !wanted.length || wanted.includes(item.name))) {
    const [width, height] = scene.size;
    await page.setViewportSize({ width, height });
    await page.setContent(`<body style="margin:0">${sceneSvg(scene)}</body>`);
    let bytes = null;
    for (let quality = 92; quality >= 40; quality -= 2) {
      bytes = await page.screenshot({ type: 'jpeg', quality, clip: { x: 0, y: 0, width, height } });
      if (bytes.length <= MOST_BYTES) break;
    }
    writeFileSync(join(folder, scene.name + '.jpg'), bytes);
    process.stdout.write(`${scene.name}.jpg ${Math.round(bytes.length / 1024)} KB\n`);
  }
} finally {
  await browser.close();
}
