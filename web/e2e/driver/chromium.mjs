// The editor in Debian's Chromium through Playwright: the built page served on
// 127.0.0.1, without the host, one browser context (one storage) per editor.
import { EditorDriver, callExpression } from './editor-driver.mjs';
import { launchBrowser, serveFolder } from '../browser.mjs';

// A point of the first element matching the selector, as fractions of its box.
async function pointIn(page, selector, at = { x: 0.5, y: 0.5 }) {
  const box = await page.locator(selector).first().boundingBox();
  if (!box) throw new Error(`${selector} is not shown`);
  return { x: box.x + box.width * at.x, y: box.y + box.height * at.y };
}

// The program's window size, so that layouts match the real program's.
const viewport = { width: 1440, height: 900 };

/// Drive the built editor page in Chromium.
export class ChromiumDriver extends EditorDriver {
  constructor(context, address) {
    super();
    this.context = context;
    this.address = address;
    this.page = null;
  }

  get engine() {
    return 'chromium';
  }

  /// Open a fresh page on the editor in this driver's context.
  async start() {
    this.page = await this.context.newPage();
    // A missing or hidden element fails the test soon rather than after Playwright's half minute.
    this.page.setDefaultTimeout(10_000);
    // Loading the large page is slow on a busy machine; speed is the benchmarks' business.
    await this.page.goto(this.address, { timeout: 60_000 });
  }

  async click(selector, at) {
    if (!at) return this.page.click(selector);
    const point = await pointIn(this.page, selector, at);
    return this.page.mouse.click(point.x, point.y);
  }

  doubleClick(selector) {
    return this.page.dblclick(selector);
  }

  async choose(selector, value) {
    await this.page.selectOption(selector, value);
  }

  type(text) {
    return this.page.keyboard.type(text);
  }

  press(keys) {
    return this.page.keyboard.press(keys);
  }

  async drag(fromSelector, toSelector, at = { x: 0.5, y: 0.5 }) {
    const { mouse } = this.page;
    const from = await pointIn(this.page, fromSelector);
    await mouse.move(from.x, from.y);
    await mouse.down();
    await mouse.move(from.x + 6, from.y + 6, { steps: 3 });
    // The page draws for the drag on its next turns: find the target after they have run.
    await this.page.locator(toSelector).first().waitFor();
    await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const to = await pointIn(this.page, toSelector, at);
    await mouse.move(to.x, to.y, { steps: 8 });
    await mouse.up();
  }

  async slide(selector, dx, dy, at) {
    const { mouse } = this.page;
    const from = await pointIn(this.page, selector, at);
    await mouse.move(from.x, from.y);
    await mouse.down();
    const steps = Math.max(2, Math.ceil(Math.hypot(dx, dy) / 10));
    await mouse.move(from.x + dx, from.y + dy, { steps });
    await mouse.up();
  }

  evaluate(fn, ...args) {
    return this.page.evaluate(callExpression(fn, args));
  }

  screenshot(path) {
    return this.page.screenshot({ path });
  }

  async reload() {
    await this.page.reload();
  }

  async restart() {
    await this.page.close();
    await this.start();
  }

  close() {
    return this.context.close();
  }
}

/// Share one Chromium and one server of the built page among the tests of a file.
export class ChromiumEngine {
  constructor(builtFolder) {
    this.builtFolder = builtFolder;
    this.ready = null;
  }

  /// Open the editor fresh: a new context with empty storage.
  async open() {
    this.ready ??= Promise.all([launchBrowser(), serveFolder(this.builtFolder)]);
    const [browser, server] = await this.ready;
    const editor = new ChromiumDriver(await browser.newContext({ viewport }), server.url + 'index.html');
    await editor.start();
    return editor;
  }

  /// Close the browser and the server if they were started.
  async stop() {
    if (!this.ready) return;
    const [browser, server] = await this.ready;
    await browser.close();
    await server.close();
  }
}
