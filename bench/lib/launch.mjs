// Starting a desktop program for a benchmark on the display it was given: a session bus and a
// home of its own, its process id known, ended by that id alone.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { processTree } from '../../web/e2e/support/processes.mjs';

// The watcher of the program's window (bench/window_painted.cpp), built by `make bench`.
const WATCHER = fileURLToPath(new URL('../../build/bench-window-painted', import.meta.url));

// shown() resolves to the ms from just before the exec until a window of the program became
// viewable, painted() to the ms until that window showed more than one colour: the moments at
// which the watcher, started with the program, prints "shown" and "painted".
/// Start `binary` with `args` in a session bus on a fresh home; resolves to { pid, shown(), painted(), stop() }.
/// The first painted frame goes to the PPM file `frame` when one is named.
export async function launch(binary, args = [], { frame } = {}) {
  const home = mkdtempSync(join(tmpdir(), 'loomwell-bench-home-'));
  const env = {
    ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CACHE_HOME: join(home, 'cache'), XDG_CONFIG_HOME: join(home, 'config'),
  };
  const startedAt = performance.now();
  // The shell tells its own process id, which the program keeps through exec.
  const bus = spawn('dbus-run-session', ['--', 'sh', '-c', 'echo $$; exec "$0" "$@" >/dev/null', binary, ...args], {
    env, stdio: ['ignore', 'pipe', 'ignore'],
  });
  const ended = new Promise((resolve) => bus.once('exit', resolve));
  const pid = await new Promise((resolve, reject) => {
    bus.stdout.once('data', (chunk) => resolve(Number(String(chunk).split('\n')[0])));
    bus.once('exit', () => reject(new Error(`${binary} did not start`)));
  });
  const watcher = spawn(WATCHER, [String(pid), '120', ...(frame ? [frame] : [])], { stdio: ['ignore', 'pipe', 'ignore'] });
  const waiting = {};
  const moment = (line) => new Promise((resolve, reject) => { waiting[line] = { resolve, reject }; });
  const shown = moment('shown');
  const painted = moment('painted');
  const lines = createInterface({ input: watcher.stdout });
  lines.on('line', (line) => waiting[line]?.resolve(performance.now() - startedAt));
  // A moment still awaited when the watcher has said all it will never comes.
  lines.on('close', () => Object.entries(waiting).forEach(([line, { reject }]) => reject(new Error(`${binary}: no window was ${line}`))));
  painted.catch(() => {});
  return {
    pid,
    shown: () => shown,
    painted: () => painted,
    // The watcher, started again on a painted window, writes its frame at once.
    /// Write what the window shows now into the PPM file `frame`; resolves once written.
    capture: (frame) => new Promise((resolve, reject) => {
      spawn(WATCHER, [String(pid), '10', frame], { stdio: 'ignore' })
        .once('exit', (status) => (status === 0 ? resolve() : reject(new Error(`${binary}: no painted window to capture`))));
    }),
    // End the program by its id (its bus ends with it) and wait until it and the WebKit processes
    // it started have gone; a program that does not end in ten seconds is killed.
    async stop() {
      watcher.kill();
      const tree = processTree(pid);
      try { process.kill(pid, 'SIGTERM'); } catch { /* already gone */ }
      const late = setTimeout(() => { try { process.kill(pid, 'SIGKILL'); } catch { /* gone */ } }, 10_000);
      await ended;
      clearTimeout(late);
      const end = Date.now() + 10_000;
      while (tree.some((child) => existsSync(`/proc/${child}`)) && Date.now() < end) await sleep(50);
      rmSync(home, { recursive: true, force: true, maxRetries: 5 });
    },
  };
}

/// Give the proportional set size in bytes of the processes, summed (from /proc/PID/smaps_rollup).
export function proportionalSetSize(pids) {
  let total = 0;
  for (const pid of pids) {
    try {
      const kib = /^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'));
      if (kib) total += Number(kib[1]) * 1024;
    } catch { /* ended meanwhile */ }
  }
  return total;
}
