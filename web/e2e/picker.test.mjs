// The picker page in a real browser engine, with the host faked by answering
// the page's /__invoke/ requests: the magnifier, the keys and the one answer.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './browser.mjs';

const built = process.env.LOOMWELL_WEB_BUILD ?? join(dirname(fileURLToPath(import.meta.url)), '../../build/web');
const pickerPage = await readFile(join(built, 'picker.html'));
const origin = 'http://loomwell.test';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// Make a picture whose pixels tell where they are: red = x mod 256, green = x div 256, blue = y mod 256.
function picture(width, height) {
  const bytes = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const i = (y * width + x) * 4;
      bytes[i] = x & 255;
      bytes[i + 1] = x >> 8;
      bytes[i + 2] = y & 255;
      bytes[i + 3] = 255;
    }
  }
  return bytes;
}

// Open the picker page in a viewport with a fake host showing a picture of the given size.
// `answers` replaces the host's answer to a command: a JSON value, { error }, a Buffer, or a function returning one.
async function open(t, { width, height, viewport, answers = {}, ready = true }) {
  const context = await browser.newContext({ viewport });
  t.after(() => context.close());
  const page = await context.newPage();
  const calls = [];
  const host = { picker_info: { width, height }, picker_pixels: picture(width, height), ...answers };
  await page.route(origin + '/**', async (route) => {
    const path = new URL(route.request().url()).pathname;
    if (path === '/picker.html') return route.fulfill({ status: 200, contentType: 'text/html', body: pickerPage });
    const cmd = path.slice('/__invoke/'.length);
    calls.push({ cmd, args: JSON.parse(route.request().postData() || '{}') });
    const given = host[cmd];
    const answer = typeof given === 'function' ? await given() : given;
    if (answer instanceof Buffer) return route.fulfill({ status: 200, contentType: 'application/octet-stream', body: answer });
    if (answer?.error) return route.fulfill({ status: 400, contentType: 'text/plain', body: answer.error });
    return route.fulfill({ status: 200, contentType: 'application/json', body: JSON.stringify(answer ?? null) });
  });
  await page.goto(origin + '/picker.html');
  if (ready) await page.waitForSelector('html[data-ready="1"]');
  const done = () => calls.filter((c) => c.cmd === 'picker_done').map((c) => c.args.colour);
  return { page, calls, done };
}

// Wait until `check` holds, polling; fail after five seconds.
async function until(check, what) {
  for (let i = 0; i < 100 && !check(); i++) await new Promise((r) => setTimeout(r, 50));
  assert.ok(check(), what);
}

const settle = () => new Promise((r) => setTimeout(r, 300));

test('loads the picture, then asks the host to show the window and marks itself ready', async (t) => {
  const { page, calls, done } = await open(t, { width: 320, height: 200, viewport: { width: 320, height: 200 } });
  assert.deepEqual(calls.map((c) => c.cmd), ['picker_info', 'picker_pixels', 'picker_shown']);
  assert.deepEqual(await page.$eval('#shot', (c) => [c.width, c.height]), [320, 200]);
  assert.equal(await page.title(), 'Loomwell pipette');
  assert.equal(await page.isVisible('#lens'), false);
  assert.deepEqual(done(), []);
});

test('at twice the viewport\'s pixels the pointer reads the picture pixel below and arrows move one picture pixel', async (t) => {
  const { page, done } = await open(t, { width: 3840, height: 240, viewport: { width: 1920, height: 120 } });
  await page.mouse.move(100, 50);
  assert.equal(await page.textContent('#hex'), '#C80064');
  assert.equal(await page.$eval('#chip', (c) => c.style.backgroundColor), 'rgb(200, 0, 100)');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.textContent('#hex'), '#C90064');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await page.textContent('#hex'), '#C70065');
  await page.keyboard.press('Enter');
  await until(() => done().length === 1);
  assert.deepEqual(done(), ['#c70065']);
});

test('the lens sits beside the pointer, flips near the right and bottom edges and keeps 4px from the top-left', async (t) => {
  const { page } = await open(t, { width: 800, height: 600, viewport: { width: 800, height: 600 } });
  const lens = () => page.locator('#lens').boundingBox();
  await page.mouse.move(100, 100);
  let box = await lens();
  assert.deepEqual([box.x, box.y, box.width], [124, 124, 132]);
  await page.mouse.move(790, 590);
  box = await lens();
  assert.deepEqual([box.x + box.width, box.y + box.height], [766, 566]);
  await page.setViewportSize({ width: 200, height: 200 });
  await page.mouse.move(100, 100);
  box = await lens();
  assert.deepEqual([box.x, box.y], [4, 4]);
});

test('the hint moves to the bottom while the pointer is above y 90', async (t) => {
  const { page } = await open(t, { width: 800, height: 600, viewport: { width: 800, height: 600 } });
  await page.mouse.move(400, 89);
  assert.equal(await page.getAttribute('#hint', 'class'), 'low');
  const box = await page.locator('#hint').boundingBox();
  assert.equal(box.y + box.height, 600 - 16);
  await page.mouse.move(400, 90);
  assert.equal(await page.getAttribute('#hint', 'class'), '');
  assert.equal((await page.locator('#hint').boundingBox()).y, 16);
});

test('answers once: two clicks send one colour, a right click sends null', async (t) => {
  const { page, done } = await open(t, { width: 800, height: 600, viewport: { width: 800, height: 600 } });
  await page.mouse.click(300, 20);
  await page.mouse.click(301, 21);
  await page.keyboard.press('Escape');
  await settle();
  assert.deepEqual(done(), ['#2c0114']);

  const other = await open(t, { width: 800, height: 600, viewport: { width: 800, height: 600 } });
  await other.page.mouse.click(300, 20, { button: 'right' });
  await until(() => other.done().length === 1);
  assert.deepEqual(other.done(), [null]);
});

test('Enter and arrows do nothing before the pointer has moved; Escape answers null', async (t) => {
  const { page, done } = await open(t, { width: 800, height: 600, viewport: { width: 800, height: 600 } });
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowRight');
  await settle();
  assert.deepEqual(done(), []);
  assert.equal(await page.isVisible('#lens'), false);
  await page.keyboard.press('Escape');
  await until(() => done().length === 1);
  assert.deepEqual(done(), [null]);
});

test('Escape answers null while the pixels are still loading; clicks wait for them', async (t) => {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  const { page, calls, done } = await open(t, {
    width: 800, height: 600, viewport: { width: 800, height: 600 }, ready: false,
    answers: { picker_pixels: () => held.then(() => picture(800, 600)) },
  });
  await until(() => calls.some((c) => c.cmd === 'picker_pixels'));
  await page.mouse.click(300, 20);
  await settle();
  assert.deepEqual(done(), []);
  await page.keyboard.press('Escape');
  await until(() => done().length === 1);
  assert.deepEqual(done(), [null]);
  release();
});

test('a picture the host cannot give ends the pick with null', async (t) => {
  for (const answers of [{ picker_info: { error: 'No picture.' } }, { picker_pixels: { error: 'No picture.' } },
    { picker_pixels: Buffer.alloc(12) }, { picker_shown: { error: 'Not the picker.' } }]) {
    const { page, calls, done } = await open(t, { width: 800, height: 600, viewport: { width: 800, height: 600 }, answers, ready: false });
    await until(() => done().length === 1, JSON.stringify(answers));
    assert.deepEqual(done(), [null]);
    assert.equal(await page.getAttribute('html', 'data-ready'), null);
    if (answers.picker_shown === undefined) assert.ok(!calls.some((c) => c.cmd === 'picker_shown'));
  }
});
