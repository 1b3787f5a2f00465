// Take the guide's pictures from the real program and put them into docs/Start-Here.html as
// JPEG data (the guide must read offline and stand alone). Run by hand after the editor's looks
// change, on an X display with a window manager (host/tests/xvfb.sh), after `make build`:
//   node docs/tools/guide-pictures.mjs
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { ProgramEngine } from '../../web/e2e/driver/webkit.mjs';

const guidePath = new URL('../Start-Here.html', import.meta.url);
const program = new URL('../../build/loomwell-automation', import.meta.url).pathname;
const folder = mkdtempSync(join(tmpdir(), 'loomwell-guide-'));
const pictures = {};

// A PNG of what the program shows, turned into a JPEG 960 pixels wide.
async function take(editor, name) {
  const png = join(folder, `${name}.png`);
  await editor.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await editor.screenshot(png);
  const jpeg = execFileSync('convert', [png, '-resize', '960x', '-strip', '-quality', '78', 'jpeg:-']);
  pictures[name] = `data:image/jpeg;base64,${jpeg.toString('base64')}`;
}

const editor = await new ProgramEngine(program).open();
try {
  await editor.waitFor(() => !document.getElementById('galleryOverlay').hidden);
  await take(editor, 'start');

  await editor.click('[data-template="cafe"]');
  await editor.waitFor(() => document.getElementById('galleryOverlay').hidden && document.querySelector('#canvas h1'));
  await editor.click('#canvas h1');
  await editor.waitFor(() => document.querySelector('#propBody .richBox'));
  await take(editor, 'editor');

  await editor.click('#btnPreview');
  await editor.click('#btnWidthPhone');
  await new Promise((done) => setTimeout(done, 600));
  await take(editor, 'preview');
  await editor.click('#btnPreview');

  await editor.click('#btnExport');
  await editor.waitFor(() => document.getElementById('exportDialog')?.open && document.getElementById('exportChecking').hidden);
  await take(editor, 'export');
  await editor.evaluate(() => document.getElementById('exportDialog').close());

  await editor.click('#btnPublish');
  await editor.waitFor(() => document.getElementById('publishDialog')?.open);
  await take(editor, 'publish');
} finally {
  await editor.close();
  rmSync(folder, { recursive: true, force: true });
}

let guide = readFileSync(guidePath, 'utf8');
for (const [name, uri] of Object.entries(pictures)) {
  guide = guide.replace(new RegExp(`(<img data-shot="${name}" src=")[^"]*(")`), `$1${uri}$2`);
}
writeFileSync(guidePath, guide);
console.log(`The guide now holds ${Object.keys(pictures).length} pictures (${Math.round(guide.length / 1024)} KB).`);
