// Starting a desktop program for a benchmark on the display it was given: a session bus and a
// home of its own, its process id known, ended by that id alone.
import { execFile, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { promisify } from 'node:util';
import { processTree } from '../../web/e2e/support/processes.mjs';

const run = promisify(execFile);

// The id of a visible window of the process on the display, or null.
async function visibleWindow(pid) {
  try {
    const { stdout } = await run('xdotool', ['search', '--onlyvisible', '--pid', String(pid)]);
    return stdout.trim().split('\n')[0] || null;
  } catch {
    return null;
  }
}

// shown() resolves to the ms from just before the exec until a visible window of the program
// appeared (polled every 10 ms); painted(watcher), called after it, to the ms until that window
// showed more than one colour, which the watcher (bench/window_painted.cpp) tells by ending well.
/// Start `binary` with `args` in a session bus on a fresh home; resolves to { pid, shown(), painted(), stop() }.
export async function launch(binary, args = []) {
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
  let window = null;
  const pid = await new Promise((resolve, reject) => {
    bus.stdout.once('data', (chunk) => resolve(Number(String(chunk).split('\n')[0])));
    bus.once('exit', () => reject(new Error(`${binary} did not start`)));
  });
  return {
    pid,
    async shown(seconds = 120) {
      const end = Date.now() + seconds * 1000;
      while (!(window = await visibleWindow(pid))) {
        if (Date.now() > end) throw new Error(`${binary} showed no window`);
        await sleep(10);
      }
      return performance.now() - startedAt;
    },
    async painted(watcher, seconds = 120) {
      try {
        await run(watcher, [window, String(seconds)]);
      } catch {
        throw new Error(`${binary} painted nothing in its window`);
      }
      return performance.now() - startedAt;
    },
    // End the program by its id (its bus ends with it) and wait until it and the WebKit processes
    // it started have gone; a program that does not end in ten seconds is killed.
    async stop() {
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
