// Sizes: the executable as built and stripped, the editor page, what it holds and what of it
// start-up reads, and the café export without its photos. Prints figures only; nothing passes or fails here.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileSetBytes, writeTemplateExport } from './lib/exported.mjs';
import { bytes, printRow } from './lib/measure.mjs';
import { DATA_MARKER } from '../web/editor/page-data/blocks.js';

const [program, editorPage] = process.argv.slice(2);

// The bytes of the page's script, style, font and picture blocks, and of the rest (markup).
function pageParts(html) {
  const parts = { script: 0, styles: 0, fonts: 0, pictures: 0 };
  const blocks = [
    [/<script type="module">[\s\S]*?<\/script>/g, 'script'],
    [/<style>[\s\S]*?<\/style>/g, 'styles'],
    [/<script type="application\/octet-stream" id="font:[\s\S]*?<\/script>/g, 'fonts'],
    [/<script type="application\/octet-stream" id="photo:[\s\S]*?<\/script>/g, 'pictures'],
  ];
  for (const [pattern, part] of blocks) {
    for (const [block] of html.matchAll(pattern)) parts[part] += Buffer.byteLength(block);
  }
  return { ...parts, markup: Buffer.byteLength(html) - Object.values(parts).reduce((sum, size) => sum + size, 0) };
}

const work = mkdtempSync(join(tmpdir(), 'loomwell-bench-sizes-'));
try {
  const stripped = join(work, 'loomwell');
  execFileSync('strip', ['-o', stripped, program]);
  printRow('Size of the executable', bytes(statSync(program).size));
  printRow('Size of the executable, stripped', bytes(statSync(stripped).size));
  printRow('Size of the editor page (build/web/index.html)', bytes(statSync(editorPage).size));
  const page = readFileSync(editorPage, 'utf8');
  for (const [part, size] of Object.entries(pageParts(page))) {
    printRow(`Size of the editor page: ${part}`, bytes(size));
  }
  // The program hands the page over up to its marker; the page fetches the rest after its first frame.
  printRow('Size of the editor page as the program hands it over at start-up', bytes(Buffer.byteLength(page.slice(0, page.indexOf(DATA_MARKER)))));
  const files = writeTemplateExport('cafe', join(work, 'site')).filter((file) => !file.name.startsWith('photos/'));
  printRow(`Size of the café export without photos (${files.length} files)`, bytes(fileSetBytes(files)));
} finally {
  rmSync(work, { recursive: true, force: true });
}
