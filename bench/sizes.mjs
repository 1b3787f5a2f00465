// Sizes: the executable as built and stripped, the editor page, and the café export without its
// photos. Prints figures only; nothing passes or fails here.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileSetBytes, writeTemplateExport } from './lib/exported.mjs';
import { bytes, printRow } from './lib/measure.mjs';

const [program, editorPage] = process.argv.slice(2);
const work = mkdtempSync(join(tmpdir(), 'loomwell-bench-sizes-'));
try {
  const stripped = join(work, 'loomwell');
  execFileSync('strip', ['-o', stripped, program]);
  printRow('Size of the executable', bytes(statSync(program).size));
  printRow('Size of the executable, stripped', bytes(statSync(stripped).size));
  printRow('Size of the editor page (build/web/index.html)', bytes(statSync(editorPage).size));
  const files = writeTemplateExport('cafe', join(work, 'site')).filter((file) => !file.name.startsWith('photos/'));
  printRow(`Size of the café export without photos (${files.length} files)`, bytes(fileSetBytes(files)));
} finally {
  rmSync(work, { recursive: true, force: true });
}
