// Export speed: a 20-page site with 60 distinct JPEG photos, built and written to a folder through
// the same folder-handle calls the page uses, against `cp -r` of the written output.
// Prints figures only; nothing passes or fails here.
import '../web/test/support/dom.js';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { exportCounts, exportFileSet } from '../web/export/files.js';
import { writeFiles } from '../web/export/write.js';
import { zipBytes } from '../web/export/zip.js';
import { fileSetBytes } from './lib/exported.mjs';
import { exportSite } from './lib/fixtures.mjs';
import { bytes, median, ms, printRow } from './lib/measure.mjs';
import { benchPhotos } from './lib/photos.mjs';

const PHOTOS = 60;
const RUNS = 5;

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

// Through JSON, as the editor holds a document read from its project file.
const doc = JSON.parse(JSON.stringify(exportSite(benchPhotos(PHOTOS))));
const pages = doc.site.pages.length;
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

const size = fileSetBytes(files);
const exportMs = median(exportTimes);
const copyMs = median(copyTimes);
printRow(`Export, ${pages} pages with ${PHOTOS} photos: ${files.length} files, ${bytes(size)} (median of ${RUNS})`,
  ms(exportMs), `cp -r of the output ${ms(copyMs)}`, exportMs / copyMs);
// Photos are decoded once per document, so later exports reuse their bytes; the first pays for it.
printRow(`First export of the document, photos decoded (run 1 of ${RUNS})`, ms(exportTimes[0]),
  `cp -r of the output ${ms(copyTimes[0])}`, exportTimes[0] / copyTimes[0]);
printRow(`ZIP of the same files (median of ${RUNS})`, ms(median(zipTimes)), `cp -r of the output ${ms(copyMs)}`, median(zipTimes) / copyMs);
