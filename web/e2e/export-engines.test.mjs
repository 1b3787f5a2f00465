// The export in the real program: the readability checks in its own engine (hidden frames and
// canvas sampling differ between engines), and the website written into a folder chosen in
// GTK's folder dialog, or refused by a folder that cannot be written.
import '../test/support/dom.js';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdir, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { promisify } from 'node:util';
import { HtmlValidate } from 'html-validate';
import { editorTest, desktopTest } from './driver/engines.mjs';
import { waitUntil } from './driver/webdriver.mjs';
import { makeBlankDocument } from '../editor/project/templates.js';
import { exportFileSet } from '../export/files.js';
import { pngPicture } from '../test/render-fixtures.js';
import { button, image, page, section, text } from '../test/export-sites.js';
import { richSite } from '../test/rich-site.js';
import { previewDocument } from '../export/preview.js';

const run = promisify(execFile);
// GTK's file chooser reads its settings from a key file the test writes (see useFolderView):
// it must open on a folder, since from its Recent view a typed folder cannot be chosen.
process.env.GSETTINGS_BACKEND = 'keyfile';
const coloured = (words, variant, color) => ({ ...text(words, variant), props: { text: words, variant, color } });
const onPhoto = (shade, words) => section([[text(words)]], {
  textTone: 'light',
  background: { type: 'image', value: '#333333', image: pngPicture(40, 30, [shade, shade, shade]), overlay: { color: 'dark', strength: 45 } },
});

// A blank site made into a small two-page plumber's site with photos and text worth checking.
function plumberSite() {
  const doc = makeBlankDocument();
  Object.assign(doc.site.settings, { siteName: 'Kovács Plumbing', description: 'Pipes fixed the same day.', siteUrl: 'https://kovacs.example' });
  doc.site.pages[0].name = 'Home';
  doc.site.pages[0].sections = [
    section([[coloured('Faint opening hours', 'body', '#7f7f7f'), coloured('Faint but large', 'heading', '#7f7f7f')],
      [text('Unblockableradiatorservicingexperts', 'heading')]]),
    onPhoto(128, 'Darkened grey photo'),
    onPhoto(255, 'Darkened white photo'),
  ];
  doc.site.pages.push(page('Prices', [section([[text('Call-out from 40 euros.'), image(pngPicture(32, 24, [20, 90, 160], [200, 220, 240]), 'A fitted boiler'),
    button('tel:+3612345678', 'Call us')]])], { id: 'pg-prices', description: 'What a visit costs.' }));
  return doc;
}

// Open the fixture as the host hands over a file, and wait until the canvas shows it.
async function openSite(editor, doc) {
  await editor.openProject(doc, 'kovacs.loomwell');
  await editor.waitFor(() => document.querySelector('#canvas [data-section-id]'));
}

editorTest('the readability checks measure colours, photos and phone widths alike in this engine', async (editor) => {
  await openSite(editor, plumberSite());
  await editor.click('#btnExport');
  await editor.waitFor(() => document.getElementById('exportChecking').hidden);
  const findings = await editor.evaluate(() => [...document.querySelectorAll('#exportWarn li')].map((item) => item.textContent));
  assert.deepEqual(findings, [
    'On the Home page, "Faint opening hours" in the top section is hard to read on its background.',
    'On the Home page, "Darkened white photo" in section 3 from the top is hard to read on the photo behind it.',
    'On the Home page, the heading "Unblockableradiatorservicingexperts" in the top section is too wide for a phone screen. Try a smaller Text size or a shorter word.',
  ]);
}, { engineSensitive: true });

editorTest('a page with words no line can hold, in every kind of text, stays inside 390 pixels in this engine', async (editor) => {
  const doc = richSite();
  const seen = await editor.evaluate(async (html) => {
    const frame = document.createElement('iframe');
    frame.style.cssText = 'position:fixed;left:-600px;top:0;width:390px;height:800px;border:0';
    frame.srcdoc = html;
    const loaded = new Promise((resolve) => frame.addEventListener('load', resolve, { once: true }));
    document.body.append(frame);
    await loaded;
    const page = frame.contentDocument;
    await page.fonts.ready;
    const outside = [...page.body.querySelectorAll('*')].filter((el) => {
      const box = el.getBoundingClientRect();
      return box.width > 0 && (box.right > 390.5 || box.left < -0.5);
    }).map((el) => el.className);
    const size = { scroll: page.documentElement.scrollWidth, outside };
    frame.remove();
    return size;
  }, previewDocument(doc, doc.site.pages[0]));
  assert.deepEqual(seen, { scroll: 390, outside: [] });
}, { engineSensitive: true });

// Make the program's GTK file chooser open on a folder rather than on its Recent view.
async function useFolderView(program) {
  const folder = join(program.home, 'config', 'glib-2.0', 'settings');
  await mkdir(folder, { recursive: true });
  await writeFile(join(folder, 'keyfile'), "[org/gtk/settings/file-chooser]\nstartup-mode='cwd'\n");
}

// Answer GTK's folder dialog as a person would: type the folder's path and press Enter.
async function chooseFolder(folder) {
  const title = '^Choose a folder for your website$';
  const focus = `until xdotool search --onlyvisible --name '${title}' windowfocus --sync 2>/dev/null; do sleep 0.2; done`;
  await run('timeout', ['30', 'sh', '-c', focus]);
  for (const step of [['key', 'ctrl+l'], ['type', `${folder}/`], ['key', 'Return']]) {
    await sleep(1000);
    await run('xdotool', step);
  }
}

// Export through the dialog into the folder; gives the message the editor showed.
async function exportInto(program, folder) {
  await program.click('#btnExport');
  // As a person does: press Export once the dialog shows what it found.
  await program.waitFor(() => document.getElementById('exportDialog').open && document.getElementById('exportChecking').hidden);
  await program.click('#exportGo');
  await chooseFolder(folder);
  await waitUntil(() => program.evaluate(() => document.getElementById('msgDialog').open), { seconds: 60, what: 'the export message' });
  const shown = { title: await program.text('#msgTitle'), text: await program.text('#msgBody') };
  await program.evaluate(() => document.getElementById('msgDialog').close());
  return shown;
}

// Make a folder that cannot be written: read-only mounted for root (who passes every permission), else without write permission.
async function readOnly(folder) {
  if (process.getuid() === 0) {
    await run('mount', ['--bind', folder, folder]);
    await run('mount', ['-o', 'remount,ro,bind', folder]);
    return () => run('umount', ['--lazy', folder]);
  }
  await run('chmod', ['0555', folder]);
  return () => run('chmod', ['0755', folder]);
}

desktopTest('Export writes the website into the folder chosen in GTK\'s dialog; a read-only folder is refused', async (program) => {
  const doc = plumberSite();
  doc.site.settings.fonts = 'sturdy';
  await useFolderView(program);
  await openSite(program, doc);
  const scratch = await mkdtemp(join(tmpdir(), 'loomwell-export-'));
  try {
    const site = join(scratch, 'site');
    await run('mkdir', [site]);
    const shown = await exportInto(program, site);
    assert.equal(shown.title, 'Exported');
    assert.match(shown.text,
      /^Your website was saved as index\.html, prices\.html, style\.css, a photos folder with 3 pictures in it and a fonts folder with 2 font files in it\./);

    const expected = exportFileSet(doc, { credit: true });
    const inFolder = async (folder) => (await readdir(join(site, folder))).map((name) => `${folder}/${name}`);
    const written = [...(await readdir(site)).filter((name) => !['photos', 'fonts'].includes(name)), ...await inFolder('photos'), ...await inFolder('fonts')];
    assert.deepEqual(written.sort(), expected.map((file) => file.name).sort());
    for (const file of expected) {
      assert.ok((await readFile(join(site, file.name))).equals(Buffer.from(file.data)), `${file.name} holds what the export made`);
    }
    const validator = new HtmlValidate({ extends: ['html-validate:standard'] });
    for (const name of ['index.html', 'prices.html']) {
      const report = await validator.validateString(await readFile(join(site, name), 'utf8'), name);
      assert.ok(report.valid, JSON.stringify(report.results.flatMap((result) => result.messages.map((m) => m.message))));
    }

    const locked = join(scratch, 'locked');
    await run('mkdir', [locked]);
    const unlock = await readOnly(locked);
    try {
      assert.deepEqual(await exportInto(program, locked),
        { title: "Couldn't export", text: 'Something went wrong writing your files. Please try again.' });
      assert.deepEqual(await readdir(locked), []);
    } finally {
      await unlock();
    }
  } finally {
    await rm(scratch, { recursive: true, force: true });
  }
});
