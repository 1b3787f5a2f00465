// Memory: the proportional set size of the program and its WebKit processes, idle with the café
// template open, against a bare WebKitGTK window showing the café's exported home page, the two
// taking turns. Needs DISPLAY (bench/run gives one). Prints figures only; nothing passes or fails here.
import '../web/test/support/dom.js';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { projectFileText } from '../web/document/format.js';
import { makeTemplateDocument } from '../web/editor/project/templates.js';
import { writeTemplateExport } from './lib/exported.mjs';
import { processTree } from '../web/e2e/support/processes.mjs';
import { launch, proportionalSetSize } from './lib/launch.mjs';
import { bytes, median, printRow } from './lib/measure.mjs';

const RUNS = 5;
const IDLE_MS = 5000;
const SETTLE_SECONDS = 60;
const [program, bare] = process.argv.slice(2);

// Start the binary, wait until its window shows and its memory has settled (at least IDLE_MS, then
// until two readings a second apart differ by under 1 %), and give the PSS of its processes.
async function idlePss(binary, args) {
  const started = await launch(binary, args);
  try {
    await started.shown();
    await sleep(IDLE_MS);
    let tree = processTree(started.pid);
    let size = proportionalSetSize(tree);
    for (let second = 0; second < SETTLE_SECONDS; second += 1) {
      await sleep(1000);
      tree = processTree(started.pid);
      const next = proportionalSetSize(tree);
      const settled = Math.abs(next - size) < size / 100;
      size = next;
      if (settled) break;
    }
    return { size, processes: tree.length };
  } finally {
    await started.stop();
  }
}

const work = mkdtempSync(join(tmpdir(), 'loomwell-bench-memory-'));
try {
  const project = join(work, 'cafe.loomwell');
  writeFileSync(project, projectFileText(makeTemplateDocument('cafe')));
  const site = join(work, 'site');
  writeTemplateExport('cafe', site);
  const ours = [];
  const floor = [];
  for (let run = 0; run < RUNS; run += 1) {
    ours.push(await idlePss(program, [project]));
    floor.push(await idlePss(bare, [site]));
  }
  const oursPss = median(ours.map((m) => m.size));
  const floorPss = median(floor.map((m) => m.size));
  printRow(`Memory (PSS), idle with the café template open: the program and its WebKit processes, ${ours[0].processes} in all (median of ${RUNS})`,
    bytes(oursPss), `bare WebKitGTK window with the café's exported home page, ${floor[0].processes} processes: ${bytes(floorPss)}`, oursPss / floorPss);
} finally {
  rmSync(work, { recursive: true, force: true });
}
