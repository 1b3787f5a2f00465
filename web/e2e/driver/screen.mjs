// Real X input on the test display with xdotool: where a WebDriver action is
// not enough (HTML drag and drop in WebKitGTK completes only with real pointer events).
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

/// Give the first visible window of process `pid` with its place on the screen: { id, x, y, width, height }.
export async function windowOf(pid) {
  const { stdout: ids } = await run('xdotool', ['search', '--onlyvisible', '--pid', String(pid)]);
  const id = ids.split('\n').find(Boolean);
  if (!id) throw new Error(`No visible window of process ${pid}`);
  // xwininfo, not xdotool's getwindowgeometry: the latter is off by the frame the window manager adds.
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
  return run('xdotool', ['mousemove', '--sync', String(x), String(y)]);
}

/// Press the left button at `from`, move in steps to `to` and release there, as a hand would.
/// The pauses matter: WebKitGTK starts its drag a moment after the pointer leaves the threshold,
/// and a pointer that runs ahead of it ends the drag with no drop.
export function dragOnScreen(from, to, steps = 10) {
  const at = (x, y) => ['mousemove', String(Math.round(x)), String(Math.round(y))];
  const args = ['mousemove', '--sync', String(from.x), String(from.y), 'mousedown', '1', 'sleep', '0.2'];
  for (let i = 1; i <= 4; i++) args.push(...at(from.x + 3 * i, from.y + 3 * i), 'sleep', '0.1');
  args.push('sleep', '0.3');
  for (let i = 1; i <= steps; i++) {
    args.push(...at(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps), 'sleep', '0.1');
  }
  // A last small move over the target, so that the page sees dragover there before the drop.
  args.push('sleep', '0.3', ...at(to.x + 2, to.y), 'sleep', '0.3', 'mouseup', '1');
  return run('xdotool', args);
}
