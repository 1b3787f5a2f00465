// Start-up: exec until the window is shown with the real editor page and until it shows more than
// one colour, against a bare WebKitGTK window of the same size loading a one-line page from a private
// scheme, the two taking turns; how many windows were shown before the program's fallback could
// have shown them; and exec until the editor's first paint, read from the page's paint timing in
// the automation build. Needs DISPLAY (bench/run gives one). Prints figures only; nothing passes
// or fails here.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { ProgramEngine } from '../web/e2e/driver/webkit.mjs';
import { launch } from './lib/launch.mjs';
import { median, ms, printRow } from './lib/measure.mjs';

const RUNS = 5;
const STARTS = 20;
// The program shows its window by itself this long after it set the window up, if the page has not
// said it is ready by then; a window shown sooner after the exec was shown by the page.
const FALLBACK_MS = 5000;
const [program, bare, automation] = process.argv.slice(2);

// Start the binary; the ms from exec until its window was shown and until it was painted.
async function startTimes(binary) {
  const started = await launch(binary);
  try {
    return { shown: await started.shown(), painted: await started.painted() };
  } finally {
    await started.stop();
  }
}

// The two take turns, so that a busy machine slows them alike.
const ours = [];
const floor = [];
for (let run = 0; run < STARTS; run += 1) {
  ours.push(await startTimes(program));
  floor.push(await startTimes(bare));
}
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
