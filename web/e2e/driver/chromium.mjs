// The editor in Debian's Chromium through Playwright: the built page served on
// 127.0.0.1, without the host, one browser context (one storage) per editor.
import { EditorDriver, callExpression } from './editor-driver.mjs';
import { launchBrowser, serveFolder } from '../browser.mjs';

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
    await this.page.goto(this.address);
  }

  click(selector) {
    return this.page.click(selector);
  }

  type(text) {
    return this.page.keyboard.type(text);
  }

  press(keys) {
    return this.page.keyboard.press(keys);
  }

  drag(fromSelector, toSelector) {
    return this.page.dragAndDrop(fromSelector, toSelector);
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
