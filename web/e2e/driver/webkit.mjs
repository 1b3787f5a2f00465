// The editor in the real program: build/loomwell-automation started by
// WebKitWebDriver with --automation, on the test display, each editor with a
// home and data folders of its own.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { promisify } from 'node:util';
import { processTree } from '../support/processes.mjs';
import { EditorDriver, callExpression } from './editor-driver.mjs';
import { shortcutActions, typingActions } from './keys.mjs';
import { doubleClickButton, moveTo, pressButton, releaseButton, screenPoint, windowOf } from './screen.mjs';
import { newSession, startDriver, waitUntil } from './webdriver.mjs';

const run = promisify(execFile);
const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

// A home of its own: no settings, storage or recent files of anyone's.
function environmentFor(home) {
  return {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'),
  };
}

// The process id of the running program in the driver's process group, or null.
async function programPid(group, binary) {
  try {
    const { stdout } = await run('pgrep', ['-g', String(group), '-f', `^${binary}( |$)`]);
    return Number(stdout.split('\n')[0]);
  } catch {
    return null;
  }
}

// Tell whether the process still runs: it exists and is not a zombie waiting for its parent.
async function running(pid) {
  const stat = await readFile(`/proc/${pid}/stat`, 'utf8').catch(() => '');
  return stat !== '' && !/^\d+ \(.*\) Z/s.test(stat);
}

// SIGKILL the process and everything below it in one go; resolves once none of them runs.
async function killProcessTree(pid) {
  const tree = processTree(pid);
  for (const id of tree) {
    try { process.kill(id, 'SIGKILL'); } catch { /* already gone */ }
  }
  await waitUntil(async () => !(await Promise.all(tree.map(running))).some(Boolean), { what: 'the killed program to go' });
}

// How long a start may take: a busy machine parses the large editor page slowly, and
// start-up speed is measured by the benchmarks, not here.
const startupSeconds = 60;

// A point of the element (fractions of its box, the centre unless told) in the page's coordinates, and the page's pixel scale.
function pageCentre(selector, at) {
  at ??= { x: 0.5, y: 0.5 };
  const box = document.querySelector(selector).getBoundingClientRect();
  return { x: box.left + box.width * at.x, y: box.top + box.height * at.y, scale: devicePixelRatio };
}

// Note in the page when a drag starts and ends and where the last dragover was, whoever handles them.
// A drop ends it too: WebKitGTK sends no dragend when the page has removed the drag's source meanwhile.
function watchDrag() {
  if (!window.__loomwellDrag) {
    addEventListener('dragstart', () => { window.__loomwellDrag.started = true; }, true);
    addEventListener('dragover', (e) => { window.__loomwellDrag.over = [e.clientX, e.clientY]; }, true);
    addEventListener('dragend', () => { window.__loomwellDrag.ended = true; }, true);
    addEventListener('drop', () => { window.__loomwellDrag.ended = true; }, true);
  }
  window.__loomwellDrag = { started: false, over: null, ended: false };
}

/// Drive the editor in the real program through WebDriver.
export class ProgramDriver extends EditorDriver {
  constructor(binary, home) {
    super();
    this.binary = binary;
    this.home = home;
    this.driver = null;
    this.session = null;
    this.pid = null;
  }

  get engine() {
    return 'webkit';
  }

  /// Start the program on this driver's home, with any further command-line arguments
  /// (a project file to open), and wait until its window shows the editor.
  async start(args = []) {
    this.driver = await startDriver(environmentFor(this.home));
    this.session = await newSession(this.driver.url, this.binary, ['--automation', ...args]);
    this.pid = await waitUntil(() => programPid(this.driver.group, this.binary), { what: 'the program to run' });
    await this.settle();
    // The window shows once the page has told the host it is ready.
    await waitUntil(() => windowOf(this.pid), { seconds: startupSeconds, what: 'the program window to show' });
  }

  // Wait until the editor page has loaded from the program's private origin.
  settle() {
    return waitUntil(
      () => this.evaluate(() => location.protocol === 'loomwell:' && document.readyState === 'complete'),
      { seconds: startupSeconds, what: 'the editor page to load' },
    );
  }

  /// Give the window's title as the desktop shows it.
  async windowTitle() {
    const { id } = await windowOf(this.pid);
    const { stdout } = await run('xdotool', ['getwindowname', id]);
    return stdout.replace(/\n$/, '');
  }

  /// Give the WebDriver reference of the first element matching the selector; fails when there is none.
  async element(selector) {
    const found = await this.session.command('POST', '/element', { using: 'css selector', value: selector });
    return found[elementKey];
  }

  async click(selector, at) {
    if (!at) {
      await this.session.command('POST', `/element/${await this.element(selector)}/click`);
      return;
    }
    // A point other than the middle goes through pointer actions in the page's coordinates.
    const { x, y } = await this.evaluate(pageCentre, selector, at);
    const actions = [
      { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(x), y: Math.round(y) },
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
    ];
    await this.session.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
    await this.session.command('DELETE', '/actions');
  }

  async choose(selector, value) {
    await this.click(`${selector} option[value="${value.replace(/["\\]/g, '\\$&')}"]`);
  }

  // With the real X pointer: WebDriver's actions leave too long a pause between the two clicks on a busy machine.
  async doubleClick(selector) {
    await moveTo(await this.screenPointOf(selector));
    await doubleClickButton();
  }

  type(text) {
    return this.keys(typingActions(text));
  }

  press(keys) {
    return this.keys(shortcutActions(keys));
  }

  // Perform key actions on whatever has the focus, then release every key.
  async keys(actions) {
    await this.session.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    await this.session.command('DELETE', '/actions');
  }

  /// Give the screen point of the element's centre (or of `at`, fractions of its box) in the program's window, for real X input.
  async screenPointOf(selector, at) {
    const point = await this.evaluate(pageCentre, selector, at);
    return screenPoint(await windowOf(this.pid), point, point.scale);
  }

  /// Drag with the real X pointer, since WebDriver actions cannot complete an HTML drag in WebKitGTK.
  /// Each step waits until the page has seen it: a pointer that runs ahead of a busy web
  /// process ends the drag before it began, or drops short of the target.
  async drag(fromSelector, toSelector, at = { x: 0.5, y: 0.5 }) {
    const from = await this.screenPointOf(fromSelector);
    const sees = (what) => this.evaluate((key) => window.__loomwellDrag[key], what);
    await this.evaluate(watchDrag);
    await moveTo(from);
    await pressButton();
    try {
      // The drag begins once the pointer has left the threshold around the press.
      let step = 0;
      await waitUntil(async () => {
        step++;
        await moveTo({ x: from.x + 3 * Math.min(step, 6) + (step % 2), y: from.y + 3 * Math.min(step, 6) });
        return sees('started');
      }, { seconds: 30, what: `a dragstart on ${fromSelector}` });
      // The page hears of the drag before GTK has taken the pointer for it; moving on too soon cancels it.
      await sleep(300);
      // Found only now: the page may have drawn anew for the drag.
      await this.waitFor((s) => document.querySelector(s), toSelector);
      const target = await this.evaluate(pageCentre, toSelector, at);
      const to = await this.screenPointOf(toSelector, at);
      for (let i = 1; i <= 8; i++) {
        await moveTo({ x: from.x + ((to.x - from.x) * i) / 8, y: from.y + ((to.y - from.y) * i) / 8 });
        await sleep(50);
      }
      await waitUntil(async () => {
        await moveTo({ x: to.x + (step++ % 2), y: to.y });
        const over = await sees('over');
        return over && Math.abs(over[0] - target.x) <= 2 && Math.abs(over[1] - target.y) <= 2;
      }, { seconds: 30, what: `a dragover on ${toSelector}` });
    } finally {
      await releaseButton();
    }
    await waitUntil(() => sees('ended'), { seconds: 20, what: `the drag from ${fromSelector} to end` });
  }

  async slide(selector, dx, dy, at) {
    const from = await this.screenPointOf(selector, at);
    await moveTo(from);
    await pressButton();
    try {
      const steps = Math.max(2, Math.ceil(Math.hypot(dx, dy) / 10));
      for (let i = 1; i <= steps; i++) {
        await moveTo({ x: from.x + (dx * i) / steps, y: from.y + (dy * i) / steps });
        await sleep(20);
      }
    } finally {
      await releaseButton();
    }
  }

  async evaluate(fn, ...args) {
    const script = `const done = arguments[0];
      Promise.resolve().then(() => ${callExpression(fn, args)})
        .then((value) => done({ value: value === undefined ? null : value }),
              (error) => done({ error: String(error) }));`;
    const answer = await this.session.command('POST', '/execute/async', { script, args: [] });
    if (answer?.error) throw new Error(`In the page: ${answer.error}`);
    return answer?.value;
  }

  async screenshot(path) {
    await writeFile(path, Buffer.from(await this.session.command('GET', '/screenshot'), 'base64'));
  }

  async reload() {
    await this.session.command('POST', '/refresh');
    await this.settle();
  }

  /// End the program as the driver does, wait until it has gone, and start it again on the same
  /// storage, with any further command-line arguments.
  async restart(args = []) {
    await this.stop();
    await this.start(args);
  }

  /// Kill the whole program at once, its web engine processes too, as a crash or kill -9 does,
  /// and start it again on the same storage.
  async crashAndRestart() {
    await killProcessTree(this.pid);
    // The session went with the program; only the driver is left to end.
    const { driver } = this;
    this.driver = null;
    await driver.stop();
    await this.start();
  }

  // End the session (the program closes its window and ends) and the driver.
  async stop() {
    if (!this.driver) return;
    const { driver, pid } = this;
    this.driver = null;
    // The web engine's processes write the page's storage out after the program itself has gone; stopping the
    // driver ends its whole process group, so it waits until they have ended by themselves.
    const tree = pid ? processTree(pid) : [];
    try {
      await this.session.end();
      await waitUntil(async () => !(await Promise.all(tree.map(running))).some(Boolean), { seconds: 30, what: 'the program and its web engine to end' });
    } finally {
      await driver.stop();
    }
  }

  async close() {
    try {
      await this.stop();
    } finally {
      await rm(this.home, { recursive: true, force: true });
    }
  }
}

/// Start the real program for each editor, one at a time, on the display the tests were given.
export class ProgramEngine {
  constructor(binary) {
    if (!binary) throw new Error('LOOMWELL_AUTOMATION_PROGRAM must name build/loomwell-automation');
    if (!process.env.DISPLAY) throw new Error('The real program needs an X display (see host/tests/xvfb.sh)');
    this.binary = binary;
  }

  /// Open the editor fresh: the program started with an empty home.
  async open() {
    const editor = new ProgramDriver(this.binary, await mkdtemp(join(tmpdir(), 'loomwell-e2e-')));
    try {
      await editor.start();
    } catch (error) {
      await editor.close().catch(() => {});
      throw error;
    }
    return editor;
  }

  /// Nothing stays running between editors.
  async stop() {}
}
