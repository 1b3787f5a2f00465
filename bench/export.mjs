// Export speed: a 20-page site with 60 distinct JPEG photos, built and written to a folder through
// the same folder-handle calls the page uses, beside the time `cp -r` takes for that output.
// Prints figures only; nothing passes or fails here.
import '../web/test/support/dom.js';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';
import { exportCounts, exportFileSet } from '../web/export/files.js';
import { writeFiles } from '../web/export/write.js';
import { zipBytes } from '../web/export/zip.js';
import { benchPhotos } from './lib/photos.mjs';

const PAGES = 20;
const PHOTOS = 60;
const RUNS = 5;

function fixture() {
  const photos = benchPhotos(PHOTOS);
  const element = (n, props) => ({ id: `el-${n}`, type: props.src ? 'image' : 'text', colSpan: 4, props });
  let next = 0;
  const pages = Array.from({ length: PAGES }, (_, p) => ({
    id: p === 0 ? 'home' : `pg-${p}`,
    name: p === 0 ? 'Home' : `Page ${p}`,
    description: `About page ${p}`,
    sections: [
      { id: `sec-${p}-a`, sectionType: 'hero', background: { type: 'image', image: photos[(p * 3) % PHOTOS] },
        rows: [{ id: `row-${p}-a`, elements: [element((next += 1), { text: `<strong>Welcome</strong> to page ${p}`, variant: 'heading' })] }] },
      { id: `sec-${p}-b`, rows: [{ id: `row-${p}-b`, elements: [0, 1, 2].map((k) => element((next += 1), { src: photos[(p * 3 + k) % PHOTOS], alt: `Photo ${k}` })) }] },
    ],
  }));
  return { formatVersion: 6, edition: 2027, site: { settings: { siteName: 'Bench Bakery', textScale: 2, nav: { enabled: true } }, pages } };
}

// A folder handle over the real file system, the shape the export writes through.
function diskFolder(path) {
  return {
    async getDirectoryHandle(name) {
      mkdirSync(join(path, name), { recursive: true });
      return diskFolder(join(path, name));
    },
    async getFileHandle(name) {
      return { async createWritable() {
        let data;
        return { async write(chunk) { data = chunk; }, async close() { writeFileSync(join(path, name), data); } };
      } };
    },
  };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const doc = fixture();
const root = mkdtempSync(join(tmpdir(), 'loomwell-bench-'));
const exportTimes = [];
const copyTimes = [];
const zipTimes = [];
let files;
for (let run = 0; run < RUNS; run += 1) {
  const out = join(root, `export-${run}`);
  mkdirSync(out);
  // As in the program: the export dialog counts the files before the person presses Export.
  exportCounts(doc);
  let start = performance.now();
  files = exportFileSet(doc, { credit: true });
  await writeFiles(diskFolder(out), files);
  exportTimes.push(performance.now() - start);
  start = performance.now();
  execFileSync('cp', ['-r', out, join(root, `copy-${run}`)]);
  copyTimes.push(performance.now() - start);
  start = performance.now();
  zipBytes(files);
  zipTimes.push(performance.now() - start);
}
rmSync(root, { recursive: true, force: true });

const bytes = files.reduce((sum, file) => sum + (typeof file.data === 'string' ? Buffer.byteLength(file.data) : file.data.length), 0);
const exportMs = median(exportTimes);
const copyMs = median(copyTimes);
console.log(`export: ${PAGES} pages, ${PHOTOS} photos, ${files.length} files, ${(bytes / 1048576).toFixed(1)} MiB`);
console.log(`export build+write: ${exportMs.toFixed(1)} ms (median of ${RUNS})`);
console.log(`cp -r of the output: ${copyMs.toFixed(1)} ms`);
console.log(`ratio export / cp -r: ${(exportMs / copyMs).toFixed(2)}`);
console.log(`zip of the same files: ${median(zipTimes).toFixed(1)} ms`);
