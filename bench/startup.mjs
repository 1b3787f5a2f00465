// Start-up: exec until the window is shown with the real editor page and until it shows more than
// one colour, against a bare WebKitGTK window of the same size loading a one-line page from a private
// scheme, the two taking turns; how many windows were shown before the program's fallback could
// have shown them; whether the first painted frame was already the settled start screen; and exec
// until the editor's first paint, read from the page's paint timing in the automation build. Needs
// DISPLAY (bench/run gives one). Prints figures only; nothing passes or fails here.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { ProgramEngine } from '../web/e2e/driver/webkit.mjs';
import { launch } from './lib/launch.mjs';
import { median, ms, printRow } from './lib/measure.mjs';

const RUNS = 5;
const STARTS = 20;
// The program shows its window by itself this long after it set the window up, if the page has not
// said it is ready by then; a window shown sooner after the exec was shown by the page.
const FALLBACK_MS = 5000;
const [program, bare, automation] = process.argv.slice(2);

// The first painted frame and the frame once the start has settled, kept to be compared.
const frames = mkdtempSync(join(tmpdir(), 'loomwell-bench-frames-'));
const FIRST = join(frames, 'first.ppm');
const SETTLED = join(frames, 'settled.ppm');
const SETTLE_MS = 1500;

// The share of pixels that differ between two frames of one window (binary PPMs as the watcher writes them).
function differingShare(first, second) {
  const [a, b] = [first, second].map((path) => {
    const data = readFileSync(path);
    let start = 0;
    for (let lines = 0; lines < 3; lines += 1) start = data.indexOf(10, start) + 1;
    return data.subarray(start);
  });
  if (a.length !== b.length) return 1;
  let differing = 0;
  for (let i = 0; i < a.length; i += 3) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) differing += 1;
  return differing / (a.length / 3);
}

// Start the binary; the ms from exec until its window was shown and until it was painted, and
// when asked, how much of the first painted frame differs from the window once settled.
async function startTimes(binary, { compare = false } = {}) {
  const started = await launch(binary, [], compare ? { frame: FIRST } : {});
  try {
    const times = { shown: await started.shown(), painted: await started.painted() };
    if (!compare) return times;
    await sleep(SETTLE_MS);
    await started.capture(SETTLED);
    return { ...times, changed: differingShare(FIRST, SETTLED) };
  } finally {
    await started.stop();
  }
}

// The two take turns, so that a busy machine slows them alike.
const ours = [];
const floor = [];
for (let run = 0; run < STARTS; run += 1) {
  ours.push(await startTimes(program, { compare: true }));
  floor.push(await startTimes(bare));
}
rmSync(frames, { recursive: true, force: true });
const medianOf = (times, key) => median(times.map((time) => time[key]));
const empty = (times) => times.map(({ shown, painted }) => ({ empty: painted - shown }));
const bareShown = medianOf(floor, 'shown');
for (const [figure, key, times, baseline] of [
  ['exec to window shown with the editor', 'shown', [ours, floor], 'bare WebKitGTK window'],
  ['exec to window painted (a screenshot of more than one colour)', 'painted', [ours, floor], 'bare window'],
  ['window shown but still one colour', 'empty', [empty(ours), empty(floor)], 'bare window'],
]) {
  const [mine, theirs] = times.map((list) => medianOf(list, key));
  printRow(`Start-up, ${figure} (median of ${STARTS})`, ms(mine), `${baseline} ${ms(theirs)}`, mine / theirs);
}
const byReady = ours.filter(({ shown }) => shown < FALLBACK_MS).length;
printRow(`Start-up, windows shown by the page's ready call in ${STARTS} starts in a row`,
  `${byReady} by the ready call, ${STARTS - byReady} late enough to be the ${FALLBACK_MS / 1000} s fallback's`);
// A first frame without the start gallery, or with the bare editor, differs in most of its pixels.
const settledFirst = ours.filter(({ changed }) => changed < 0.02).length;
printRow(`Start-up, first painted frame already the start screen (under 2% of its pixels differ ${SETTLE_MS / 1000} s later)`,
  `${settledFirst} of ${STARTS}; most differing ${(100 * Math.max(...ours.map(({ changed }) => changed))).toFixed(1)}%`);

const ticksPerSecond = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

// When the process was started, in ms since the epoch: its start is kept in clock ticks after
// boot, and the boot's place on the epoch follows from the monotonic clock (no suspend here).
function processStartEpochMs(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const ticks = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[19]);
  const bootEpochMs = Date.now() - Number(process.hrtime.bigint() / 1000000n);
  return bootEpochMs + (ticks * 1000) / ticksPerSecond;
}

// In the page: the first paint's time since the epoch, or null where the engine reports none.
function firstPaintEpochMs() {
  const [paint] = performance.getEntriesByType('paint');
  return paint ? performance.timeOrigin + paint.startTime : null;
}

if (automation) {
  const engine = new ProgramEngine(automation);
  const paints = [];
  for (let run = 0; run < RUNS; run += 1) {
    const editor = await engine.open();
    try {
      const painted = await editor.evaluate(firstPaintEpochMs);
      if (painted !== null) paints.push(painted - processStartEpochMs(editor.pid));
    } finally {
      await editor.close();
    }
  }
  if (paints.length) {
    printRow(`Start-up, exec to the editor's first paint (automation build, median of ${paints.length})`,
      ms(median(paints)), `bare window shown ${ms(bareShown)}`, median(paints) / bareShown);
  } else {
    printRow('Start-up, exec to the editor\'s first paint', 'the engine reports no paint timing');
  }
}
