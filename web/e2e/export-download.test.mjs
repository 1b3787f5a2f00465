import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, serveFolder } from './browser.mjs';
import { button, image, page, photoSection, picture, section, site, text } from '../test/export-sites.js';

const webRoot = fileURLToPath(new URL('..', import.meta.url));
const photos = [picture('hero', 'jpeg'), picture('cup', 'png'), picture('door', 'webp')];
const doc = site({ siteName: 'Café Luna', siteUrl: 'cafeluna.hu' }, [
  page('Home', [photoSection(photos[0], [[text('Café Luna', 'heading')]]), section([[image(photos[1], 'Cup'), image(photos[2], 'Door')]])], { id: 'home' }),
  page('Menu', [section([[image(photos[1], 'Cup'), button('tel:+36 1 234 5678')]])]),
]);

let browser;
let server;
let folder;

before(async () => {
  browser = await launchBrowser();
  server = await serveFolder(webRoot);
  folder = mkdtempSync(join(tmpdir(), 'loomwell-e2e-export-'));
});

after(async () => {
  await browser?.close();
  await server?.close();
  rmSync(folder, { recursive: true, force: true });
});

// Runs the export in a fresh page the way the editor does, without a folder picker.
async function exportWithoutFolderPicker(site) {
  const tab = await browser.newPage();
  // Any file of the served folder gives the page its origin; the content is then replaced.
  await tab.goto(`${server.url}export/zip.js`);
  await tab.setContent('<!DOCTYPE html><html lang="en"><head><title>Export</title></head><body></body></html>');
  const [download, message] = await Promise.all([
    tab.waitForEvent('download'),
    tab.evaluate(async (siteDocument) => {
      delete window.showDirectoryPicker;
      const { exportWebsite } = await import('/export/write.js');
      const { writingOptions } = await import('/export/download.js');
      return exportWebsite(siteDocument, { credit: true, ...writingOptions(window) });
    }, site),
  ]);
  const path = join(folder, download.suggestedFilename());
  await download.saveAs(path);
  await tab.close();
  return { name: download.suggestedFilename(), path, message };
}

test('without a folder picker the export downloads a ZIP that real tools accept', async () => {
  const { name, path, message } = await exportWithoutFolderPicker(doc);
  assert.equal(name, 'Cafe Luna website.zip');
  assert.equal(message.title, 'Exported');
  assert.match(message.text, /^Your website was saved as Cafe Luna website\.zip, which holds index\.html, menu\.html, style\.css and a photos folder with 3 pictures in it\./);
  assert.match(execFileSync('unzip', ['-t', path], { encoding: 'utf8' }), /No errors detected/);
  execFileSync('python3', ['-m', 'zipfile', '-t', path]);
  const out = join(folder, 'out');
  execFileSync('unzip', ['-q', path, '-d', out]);
  const listed = execFileSync('unzip', ['-Z1', path], { encoding: 'utf8' }).trim().split('\n');
  assert.deepEqual(listed.slice(0, 3), ['index.html', 'menu.html', 'style.css']);
  assert.equal(listed.length, 6);
  const photoFiles = listed.filter((entry) => entry.startsWith('photos/'));
  const expected = photos.map((uri) => Buffer.from(uri.split(',')[1], 'base64'));
  for (const bytes of expected) {
    assert.ok(photoFiles.some((entry) => readFileSync(join(out, entry)).equals(bytes)), 'photo extracted byte for byte');
  }
  const home = readFileSync(join(out, 'index.html'), 'utf8');
  assert.ok(home.startsWith('<!DOCTYPE html>\n<html lang="en">\n<head>\n<!-- Made with Loomwell -->\n'));
  assert.ok(!home.includes('data:image'));
});

test('a site without a name downloads loomwell-export.zip', async () => {
  const nameless = site({}, [page('Home', [section([[text('Hello')]])], { id: 'home' })]);
  const { name, path, message } = await exportWithoutFolderPicker(nameless);
  assert.equal(name, 'loomwell-export.zip');
  assert.equal(message.text.endsWith('Netlify Drop takes the zip just as it is. For your own hosting, unzip it first.'), true);
  assert.deepEqual(execFileSync('unzip', ['-Z1', path], { encoding: 'utf8' }).trim().split('\n'), ['index.html', 'style.css']);
});
