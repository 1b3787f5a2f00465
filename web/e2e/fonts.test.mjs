import test from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser } from './browser.mjs';
import { EDITOR_FACE, FONT_FACES, FONTS, canvasFontFaces, editorFontFace, fontStack } from '../render/fonts.js';

const letters = ['ő', 'ű', 'č', 'ś', 'ß', 'é'];
// Greek and Cyrillic words too, so that the faces of those subsets load where a font has them.
const sample = 'Fresh bread, Győr čaj śnieg Straße café ő ű Ελλάδα Київ';

// Every face as the CSS font shorthand that selects it, with the family's fallback stack.
const faces = [...FONT_FACES, EDITOR_FACE].map((face) => {
  const font = FONTS.find((f) => f.id === face.font);
  return {
    key: face.key, family: face.family, style: face.style, weight: face.weights[0] === 400 && face.weights[1] === 700 ? 700 : face.weights[0],
    fallback: font ? font.fallback : 'sans-serif', stack: font ? fontStack(font.id) : `"${face.family}", sans-serif`,
  };
});

const sampleSheet = `<!doctype html><meta charset="utf-8"><style>${canvasFontFaces()}${editorFontFace()}
body{margin:16px;background:#fff;color:#2b2924}p{margin:0 0 4px;font-size:21px;white-space:nowrap}small{font:12px monospace;color:#888}</style>
${faces.map((f) => `<p style='font:${f.style} ${f.weight} 21px ${f.stack}'>${f.family} ${f.style} ${f.weight} — ${sample} <small>${f.key}</small></p>`).join('\n')}`;

test('every face loads from its data and draws its own letters', async () => {
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage({ viewport: { width: 980, height: 1500 } });
    await page.setContent(sampleSheet);
    const report = await page.evaluate(async ({ faces, letters, sample }) => {
      const width = (font, text) => {
        const span = document.createElement('span');
        span.style.font = font;
        span.style.whiteSpace = 'pre';
        span.textContent = text;
        document.body.append(span);
        const w = span.getBoundingClientRect().width;
        span.remove();
        return w;
      };
      // Two fallback families that draw a letter at different widths in this style and weight.
      const probes = ['monospace', 'serif', '"Nimbus Sans Narrow"', '"URW Bookman"', 'sans-serif'];
      const unlike = (shorthand, c) => {
        const widths = probes.map((probe) => width(shorthand(probe), c.repeat(8)));
        const other = widths.findIndex((w) => w !== widths[0]);
        if (other < 0) throw new Error(`no two fallbacks draw ${c} differently`);
        return [probes[0], probes[other]];
      };
      const results = [];
      for (const f of faces) {
        const shorthand = (stack) => `${f.style} ${f.weight} 40px ${stack}`;
        await document.fonts.load(shorthand(`"${f.family}"`), sample);
        results.push({
          key: f.key,
          differsFromFallback: width(shorthand(`"${f.family}", ${f.fallback}`), sample) !== width(shorthand(f.fallback), sample),
          // A letter the face lacks falls through to the next family, so two unlike fallbacks would part.
          missing: letters.filter((c) => {
            const [a, b] = unlike(shorthand, c);
            return width(shorthand(`"${f.family}", ${a}`), c.repeat(8)) !== width(shorthand(`"${f.family}", ${b}`), c.repeat(8));
          }),
        });
      }
      await document.fonts.ready;
      const notLoaded = [...document.fonts].filter((face) => face.status !== 'loaded').map((face) => `${face.family} ${face.style} ${face.unicodeRange.slice(0, 12)}`);
      return { results, notLoaded, count: document.fonts.size };
    }, { faces, letters, sample });
    assert.equal(report.count, 87);
    assert.deepEqual(report.notLoaded, []);
    for (const r of report.results) {
      assert.ok(r.differsFromFallback, `${r.key} draws like its fallback`);
      assert.deepEqual(r.missing, [], `${r.key} lacks letters`);
    }
    await page.screenshot({ path: '/tmp/font-sample.png', fullPage: true });
  } finally {
    await browser.close();
  }
});
