// Start-up: exec until the window is shown with the real editor page, against a bare WebKitGTK
// window of the same size loading an empty page from a private scheme, the two taking turns; and
// exec until the editor's first paint, read from the page's paint timing in the automation build.
// Needs DISPLAY (bench/run gives one). Prints figures only; nothing passes or fails here.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { ProgramEngine } from '../web/e2e/driver/webkit.mjs';
import { launch } from './lib/launch.mjs';
import { median, ms, printRow } from './lib/measure.mjs';

const RUNS = 5;
const [program, bare, automation] = process.argv.slice(2);

async function shownMs(binary) {
  const started = await launch(binary);
  try {
    return await started.shown();
  } finally {
    await started.stop();
  }
}

// The two take turns, so that a busy machine slows them alike.
const programTimes = [];
const bareTimes = [];
for (let run = 0; run < RUNS; run += 1) {
  programTimes.push(await shownMs(program));
  bareTimes.push(await shownMs(bare));
}
const programShown = median(programTimes);
const bareShown = median(bareTimes);
printRow(`Start-up, exec to window shown with the editor (median of ${RUNS})`,
  ms(programShown), `bare WebKitGTK window ${ms(bareShown)}`, programShown / bareShown);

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
