import test from 'node:test';
import assert from 'node:assert/strict';
import { BACKGROUND_PHOTO, ELEMENT_PHOTO } from '../editor/pictures/budgets.js';
import { intakeNote } from '../editor/pictures/intake-note.js';
import { fitPhoto } from '../editor/pictures/photo-schedule.js';
import { logoFrom, photoFrom, shareFrom, tabIconFrom } from '../editor/pictures/routines.js';

// A data URI whose payload counts exactly `bytes` bytes.
const uriOf = (type, bytes) => `data:${type};base64,${'A'.repeat(Math.round((bytes * 4) / 3))}`;

// An engine stand-in: a picture of a size whose encodings weigh `weigh(request)` bytes; it makes
// PNG when asked for WebP, as WebKitGTK does, unless it can.
function fakePicture(width, height, weigh, { webp = false } = {}) {
  const calls = [];
  return {
    width,
    height,
    calls,
    async render(request) {
      calls.push(request);
      const type = request.type === 'image/webp' && !webp ? 'image/png' : request.type;
      return uriOf(type, weigh(request));
    },
  };
}

// JPEG bytes that fall with quality and area, like a real encoder's.
const jpegWeight = (perPixel) => ({ width, height, quality }) => width * height * quality * perPixel;

test('the intake note tells untouched, optimised and merely added pictures apart', () => {
  const cases = [
    [{ bytes: 204800, fileBytes: 204800, untouched: true }, 'Added, 200 KB.'],
    [{ bytes: 122880, fileBytes: 5242880, untouched: false }, 'Optimised for the web: 5.0 MB → 120 KB.'],
    [{ bytes: 100000, fileBytes: 120001, untouched: false }, 'Optimised for the web: 117 KB → 98 KB.'],
    [{ bytes: 100000, fileBytes: 120000, untouched: false }, 'Added, 98 KB.'],
    [{ bytes: 1572864, fileBytes: 9000000, untouched: true }, 'Added, 1.5 MB.'],
  ];
  for (const [result, note] of cases) assert.equal(intakeNote(result), note);
});

test('a photo within budget at the first quality is encoded once, at most 1600 wide', async () => {
  const qualities = [];
  const fitted = await fitPhoto({ width: 4000, height: 3000 }, ELEMENT_PHOTO, async (size, quality) => {
    qualities.push([size.width, size.height, quality]);
    return uriOf('image/jpeg', 100000);
  });
  assert.deepEqual(qualities, [[1600, 1200, 0.85]]);
  assert.deepEqual([fitted.width, fitted.height, fitted.bytes], [1600, 1200, 100000]);
});

test('the quality search steps down by 0.05 to 0.40, then shrinking at 0.6 stops at 480 wide', async () => {
  const calls = [];
  const fitted = await fitPhoto({ width: 4000, height: 3000 }, BACKGROUND_PHOTO, async (size, quality) => {
    calls.push({ ...size, quality });
    return uriOf('image/jpeg', size.width * size.height * quality * 2);
  });
  assert.deepEqual(calls.slice(0, 10).map((c) => c.quality), [0.85, 0.8, 0.75, 0.7, 0.65, 0.6, 0.55, 0.5, 0.45, 0.4]);
  assert.ok(calls.slice(0, 10).every((c) => c.width === 1920 && c.height === 1440));
  const shrinking = calls.slice(10);
  assert.ok(shrinking.length >= 1 && shrinking.length <= 6);
  assert.ok(shrinking.every((c) => c.quality === 0.6));
  for (let i = 1; i < shrinking.length; i++) assert.ok(shrinking[i].width < shrinking[i - 1].width);
  assert.ok(fitted.width >= 480);
  assert.ok(fitted.bytes <= BACKGROUND_PHOTO.budget || fitted.width === 480 || shrinking.length === 6);
});

test('the search stops at the first quality within budget; shrinking steps are at most 0.9 at quality 0.6', async () => {
  const calls = [];
  await fitPhoto({ width: 2000, height: 1000 }, ELEMENT_PHOTO, async (size, quality) => {
    calls.push(quality);
    return uriOf('image/jpeg', quality > 0.65 ? 200000 : 100000);
  });
  assert.deepEqual(calls, [0.85, 0.8, 0.75, 0.7, 0.65]);
  const picky = [];
  await fitPhoto({ width: 2000, height: 1000 }, ELEMENT_PHOTO, async (size, quality) => {
    picky.push({ ...size, quality });
    return uriOf('image/jpeg', picky.length <= 10 ? 130000 : 100000);
  });
  assert.deepEqual(picky.slice(10), [{ width: Math.round(2000 * 0.8 * 0.9), height: Math.round(1000 * 0.8 * 0.9), quality: 0.6 }]);
});

test('a tall picture 300 wide is never enlarged, and stays 300 wide when it cannot reach the budget', async () => {
  const picture = fakePicture(300, 3000, jpegWeight(1));
  const result = await photoFrom({ uri: uriOf('image/jpeg', 900000), type: 'image/jpeg', size: 900000, picture }, ELEMENT_PHOTO);
  assert.deepEqual([result.width, result.height], [300, 3000]);
  assert.ok(picture.calls.every((call) => call.width === 300 && call.height === 3000));
  assert.equal(picture.calls.at(-1).quality, 0.4);
});

test('a PNG under 300 KB stays as it came; a larger one becomes a JPEG drawn on white', async () => {
  const small = fakePicture(800, 600, jpegWeight(0.1));
  const smallUri = uriOf('image/png', 204800);
  const kept = await photoFrom({ uri: smallUri, type: 'image/png', size: 204800, picture: small }, ELEMENT_PHOTO);
  assert.deepEqual([kept.uri, kept.untouched, kept.bytes, small.calls.length], [smallUri, true, 204800, 0]);
  const large = fakePicture(800, 600, jpegWeight(0.1));
  const made = await photoFrom({ uri: uriOf('image/png', 409600), type: 'image/png', size: 409600, picture: large }, ELEMENT_PHOTO);
  assert.match(made.uri, /^data:image\/jpeg;/);
  assert.equal(made.untouched, false);
  assert.equal(made.fileBytes, 409600);
  assert.deepEqual(large.calls[0], { width: 800, height: 600, crop: { x: 0, y: 0, w: 800, h: 600 }, white: true, type: 'image/jpeg', quality: 0.85 });
});

test('logos: small see-through PNGs stay, big ones fit 800 by 240, JPEGs stay JPEG on white', async () => {
  const logo = fakePicture(500, 100, () => 1000);
  const keptUri = uriOf('image/png', 40960);
  const kept = await logoFrom({ uri: keptUri, type: 'image/png', size: 40960, picture: logo });
  assert.deepEqual([kept.uri, kept.untouched, logo.calls.length], [keptUri, true, 0]);

  const square = fakePicture(2000, 2000, () => 50000);
  const made = await logoFrom({ uri: uriOf('image/png', 900000), type: 'image/png', size: 900000, picture: square });
  assert.deepEqual([made.width, made.height, made.untouched], [240, 240, false]);
  assert.deepEqual(square.calls.map((c) => [c.type, c.white]), [['image/png', false]]);

  const photo = fakePicture(1600, 400, () => 60000);
  const jpeg = await logoFrom({ uri: uriOf('image/jpeg', 300000), type: 'image/jpeg', size: 300000, picture: photo });
  assert.match(jpeg.uri, /^data:image\/jpeg;/);
  assert.deepEqual(photo.calls.map((c) => [c.width, c.height, c.type, c.quality, c.white]), [[800, 200, 'image/jpeg', 0.88, true]]);

  // Within size but in a wide picture: drawn again even though small.
  const wide = fakePicture(1000, 100, () => 5000);
  assert.equal((await logoFrom({ uri: uriOf('image/png', 5000), type: 'image/png', size: 5000, picture: wide })).width, 800);
});

test('a logo PNG over 150 KB turns WebP only where the engine makes WebP and it is smaller', async () => {
  const weigh = ({ type }) => (type === 'image/png' ? 200000 : 90000);
  const chromiumLike = fakePicture(800, 240, weigh, { webp: true });
  const webkitLike = fakePicture(800, 240, weigh);
  const source = (picture) => ({ uri: uriOf('image/gif', 400000), type: 'image/gif', size: 400000, picture });
  assert.match((await logoFrom(source(chromiumLike))).uri, /^data:image\/webp;/);
  const kept = await logoFrom(source(webkitLike));
  assert.match(kept.uri, /^data:image\/png;/);
  assert.equal(kept.bytes, 200000);
  assert.deepEqual(webkitLike.calls.map((c) => [c.type, c.quality]), [['image/png', undefined], ['image/webp', 0.9]]);
});

test('a portrait share picture is its middle band at 1200 by 630, at the first quality within 300 KB', async () => {
  const picture = fakePicture(1000, 3000, ({ quality }) => (quality > 0.7 ? 400000 : 250000));
  const result = await shareFrom({ uri: uriOf('image/jpeg', 800000), type: 'image/jpeg', size: 800000, picture });
  assert.deepEqual(picture.calls.map((c) => c.quality), [0.85, 0.8, 0.75, 0.7]);
  assert.deepEqual(picture.calls[0].crop, { x: 0, y: 1500 - 262.5, w: 1000, h: 525 });
  assert.deepEqual([result.width, result.height, result.bytes], [1200, 630, 250000]);
  const heavy = fakePicture(4000, 1000, () => 400000);
  await shareFrom({ uri: uriOf('image/jpeg', 800000), type: 'image/jpeg', size: 800000, picture: heavy });
  assert.equal(heavy.calls.length, 8);
  assert.equal(heavy.calls.at(-1).quality, 0.5);
  const { x, y, w, h } = heavy.calls[0].crop;
  assert.deepEqual([Math.round(x), y, Math.round(w), h], [1048, 0, 1905, 1000]);
});

test('the tab icon is the largest centred square as a 64 by 64 PNG', async () => {
  const picture = fakePicture(300, 200, () => 3000);
  const icon = await tabIconFrom({ uri: uriOf('image/jpeg', 20000), type: 'image/jpeg', size: 20000, picture });
  assert.deepEqual(picture.calls, [{ width: 64, height: 64, crop: { x: 50, y: 0, w: 200, h: 200 }, white: false, type: 'image/png' }]);
  assert.deepEqual([icon.width, icon.height, icon.bytes], [64, 64, 3000]);
});
