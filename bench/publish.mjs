// Publishing speed, run by bench/publish.sh with its SFTP server: each site is written to a
// folder as the export writes it, published to a fresh server folder, published again with
// nothing changed, and copied with `cp -r` as the baseline. Prints figures only.
import '../web/test/support/dom.js';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { makeTemplateDocument } from '../web/editor/project/templates.js';
import { exportFileSet } from '../web/export/files.js';
import { fileSetBytes, writeFileSet } from './lib/exported.mjs';
import { exportSite } from './lib/fixtures.mjs';
import { bytes, median, ms, printRow } from './lib/measure.mjs';
import { benchPhotos } from './lib/photos.mjs';

const [work, program, port, user, key, hostKey] = process.argv.slice(2);
const RUNS = 3;

function publishOnce(folder, serverFolder) {
  return JSON.parse(execFileSync(program, [folder, port, user, key, hostKey, serverFolder], { encoding: 'utf8' }));
}

function measure(name, doc) {
  const files = exportFileSet(doc, { credit: false });
  const folder = join(work, name);
  writeFileSet(files, folder);
  const first = [];
  const again = [];
  const copies = [];
  let sentAgain = 0;
  for (let run = 0; run < RUNS; run += 1) {
    const serverFolder = join(work, `${name}-server-${run}`);
    first.push(publishOnce(folder, serverFolder).ms);
    const second = publishOnce(folder, serverFolder);
    again.push(second.ms);
    sentAgain += second.bytes;
    const start = performance.now();
    execFileSync('cp', ['-r', folder, join(work, `${name}-copy-${run}`)]);
    copies.push(performance.now() - start);
  }
  const copy = median(copies);
  const what = `${files.length} files, ${bytes(fileSetBytes(files))}`;
  printRow(`Publish of ${name} to a local SFTP server: ${what} (median of ${RUNS})`, ms(median(first)), `cp -r ${ms(copy)}`, median(first) / copy);
  printRow(`Publish of ${name} again, nothing changed (${sentAgain} bytes sent)`, ms(median(again)), `cp -r ${ms(copy)}`, median(again) / copy);
}

measure('the café', makeTemplateDocument('cafe'));
measure('20 pages with 60 photos', JSON.parse(JSON.stringify(exportSite(benchPhotos(60)))));
