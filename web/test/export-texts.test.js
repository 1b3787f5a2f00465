import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  archiveName, dialogFileList, exportDialogTexts, exportFailedMessage, fileSummary, folderExportedMessage,
  hostingAdvice, zipExportedMessage,
} from '../export/texts.js';

const pages = (count) => ['index.html', ...Array.from({ length: count - 1 }, (_, i) => `page-${i + 2}.html`)];
const photos = (count) => Array.from({ length: count }, (_, i) => `photos/p${i}.jpg`);
const fonts = (count) => Array.from({ length: count }, (_, i) => `fonts/f${i}.woff2`);

test('the archive is named after the site in plain ASCII', () => {
  const cases = [
    ['Café Luna', 'Cafe Luna website.zip'],
    ['', 'loomwell-export.zip'],
    [undefined, 'loomwell-export.zip'],
    ['★★', 'loomwell-export.zip'],
    ['  Ács   &  Fia\t Kft. ', 'Acs & Fia Kft. website.zip'],
    ['A/B: "C"*?<D>|\\E', 'AB CDE website.zip'],
    ['Fő utca 12', 'Fo utca 12 website.zip'],
  ];
  for (const [name, expected] of cases) assert.equal(archiveName(name), expected, String(name));
});

test('the file summary lists pages, style sheet and photos in prose', () => {
  const cases = [
    [['index.html', 'style.css'], 'index.html and style.css'],
    [['index.html', 'about.html', 'style.css', ...photos(1)],
      'index.html, about.html, style.css and a photos folder with 1 picture in it'],
    [[...pages(6), 'style.css'], 'index.html, page-2.html, page-3.html, page-4.html, page-5.html, page-6.html and style.css'],
    [[...pages(9), 'style.css', ...photos(3)],
      'index.html, page-2.html, page-3.html, page-4.html, page-5.html, 4 more pages, style.css and a photos folder with 3 pictures in it'],
    [['index.html', 'style.css', ...photos(2), ...fonts(3)],
      'index.html, style.css, a photos folder with 2 pictures in it and a fonts folder with 3 font files in it'],
    [['index.html', 'style.css', ...fonts(1)], 'index.html, style.css and a fonts folder with 1 font file in it'],
  ];
  for (const [names, expected] of cases) assert.equal(fileSummary(names), expected);
});

test('hosting advice depends on photos, on zip or folder and on more than one page', () => {
  const renamed = 'If you renamed or removed a page since your last upload, delete its old file from your host.';
  const cases = [
    [['index.html', 'style.css'], 'zip', 'For your own hosting, unzip it first.'],
    [['index.html', 'style.css'], 'folder', ''],
    [['index.html', 'style.css', ...photos(2)], 'zip',
      'For your own hosting, unzip it first and upload everything in it. Upload the photos folder too, as it is.'],
    [['index.html', 'style.css', ...photos(2)], 'folder', 'Upload the photos folder too, as it is.'],
    [[...pages(2), 'style.css'], 'folder', renamed],
    [[...pages(2), 'style.css', ...photos(1)], 'folder', `Upload the photos folder too, as it is. ${renamed}`],
    [['index.html', 'style.css', ...fonts(2)], 'folder', 'Upload the fonts folder too, as it is.'],
    [['index.html', 'style.css', ...photos(1), ...fonts(2)], 'zip',
      'For your own hosting, unzip it first and upload everything in it. Upload the photos and fonts folders too, as they are.'],
  ];
  for (const [names, target, expected] of cases) assert.equal(hostingAdvice(names, target), expected);
});

test('the folder message keeps single spaces where the advice is empty', () => {
  assert.deepEqual(folderExportedMessage(['index.html', 'style.css']), {
    title: 'Exported',
    text: 'Your website was saved as index.html and style.css. To put it on the internet, open the Start Here guide'
      + ' and read Getting online. Netlify Drop takes this folder just as it is.',
  });
  assert.match(folderExportedMessage(['index.html', 'style.css', ...photos(2)]).text,
    /in it\. Upload the photos folder too, as it is\. To put it/);
});

test('the zip message names the archive and ends with the zip advice', () => {
  assert.deepEqual(zipExportedMessage(['index.html', 'style.css'], 'Cafe Luna website.zip'), {
    title: 'Exported',
    text: 'Your website was saved as Cafe Luna website.zip, which holds index.html and style.css. To put it on the'
      + ' internet, open the Start Here guide and read Getting online. Netlify Drop takes the zip just as it is.'
      + ' For your own hosting, unzip it first.',
  });
});

test('the failure message is fixed', () => {
  assert.deepEqual(exportFailedMessage(),
    { title: "Couldn't export", text: 'Something went wrong writing your files. Please try again.' });
});

test('the dialog lists eight pages whole and cuts nine to six and a note', () => {
  assert.deepEqual(dialogFileList(pages(8), 'style.css', 0).map((entry) => entry.name),
    [...pages(8), 'style.css']);
  assert.deepEqual(dialogFileList(pages(9), 'style.css', 0), [
    ...pages(6).map((name) => ({ name })), { note: 'and 3 more pages' }, { name: 'style.css' },
  ]);
});

test('the dialog counts pictures in the photos entry', () => {
  const cases = [
    [1, '1 picture. Upload this folder too, as it is.'],
    [12, '12 pictures. Upload this folder too, as it is.'],
  ];
  for (const [count, note] of cases) {
    assert.deepEqual(dialogFileList(['index.html'], 'style.css', count).at(-1), { name: 'photos/', note });
  }
});

test('the dialog lists the fonts folder after the photos, with its count', () => {
  assert.deepEqual(dialogFileList(['index.html'], 'style.css', 2, 5).slice(-2).map((entry) => entry.name), ['photos/', 'fonts/']);
  assert.deepEqual(dialogFileList(['index.html'], 'style.css', 0, 1).at(-1), { name: 'fonts/', note: '1 font file. Upload this folder too, as it is.' });
  assert.deepEqual(dialogFileList(['index.html'], 'style.css', 0, 0).at(-1), { name: 'style.css' });
});

test('the dialog texts are the fixed words of the export dialog', () => {
  const texts = exportDialogTexts();
  assert.equal(texts.title, 'Export your website');
  assert.equal(texts.credit, 'Include a small credit comment in the exported code (invisible on the site itself)');
  assert.equal(texts.checking, 'Checking that your words are easy to read…');
  assert.deepEqual([texts.cancel, texts.export], ['Cancel', 'Export']);
});
