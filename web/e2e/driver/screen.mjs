// Real X input on the test display with xdotool, where a WebDriver action is
// not enough: HTML drag and drop in WebKitGTK completes only with real pointer events.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

/// Give the program window of process `pid` with its place on the screen: { id, x, y, width, height }.
export async function windowOf(pid) {
  const { stdout: ids } = await run('xdotool', ['search', '--onlyvisible', '--pid', String(pid)]);
  // During and after a drag the process also shows the small window of the drag image.
  const windows = await Promise.all(ids.split('\n').filter(Boolean).map(geometry));
  if (windows.length === 0) throw new Error(`No visible window of process ${pid}`);
  return windows.reduce((a, b) => (b.width * b.height > a.width * a.height ? b : a));
}

// xwininfo, not xdotool's getwindowgeometry: the latter is off by the frame the window manager adds.
async function geometry(id) {
  const { stdout } = await run('xwininfo', ['-id', id]);
  const field = (label) => Number(new RegExp(`${label}:\\s*(-?\\d+)`).exec(stdout)[1]);
  return { id, x: field('Absolute upper-left X'), y: field('Absolute upper-left Y'), width: field('Width'), height: field('Height') };
}

/// Map a point of the page (CSS pixels from the viewport's corner) to the screen, for a web view filling `window`.
export function screenPoint(window, point, scale = 1) {
  return { x: Math.round(window.x + point.x * scale), y: Math.round(window.y + point.y * scale) };
}

/// Move the real pointer to a screen point and wait until the server has it there.
export function moveTo({ x, y }) {
  return run('xdotool', ['mousemove', '--sync', String(Math.round(x)), String(Math.round(y))]);
}

/// Click the left button twice where the pointer is, as quickly as a person's double click.
export function doubleClickButton() {
  return run('xdotool', ['click', '--repeat', '2', '--delay', '80', '1']);
}

/// Press the left mouse button where the pointer is.
export function pressButton() {
  return run('xdotool', ['mousedown', '1']);
}

/// Release the left mouse button.
export function releaseButton() {
  return run('xdotool', ['mouseup', '1']);
}

/// Click a mouse button (1 left, 3 right) where the pointer is.
export function clickButton(button = 1) {
  return run('xdotool', ['click', String(button)]);
}

/// Press and release a key ("Escape") in the window that has the keyboard.
export function pressKey(key) {
  return run('xdotool', ['key', key]);
}

/// Tell whether a visible window has exactly this title.
export async function windowShown(title) {
  try {
    await run('xdotool', ['search', '--onlyvisible', '--name', `^${title}$`]);
    return true;
  } catch {
    return false;
  }
}
