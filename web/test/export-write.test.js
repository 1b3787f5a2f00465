import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { exportFileSet } from '../export/files.js';
import { exportWebsite, writeFiles } from '../export/write.js';
import { image, page, picture, section, site, text } from './export-sites.js';

// An in-memory folder handle that records every call and can fail on one file name.
function memoryFolder(log = [], failOn = '') {
  const files = new Map();
  const folders = new Map();
  return {
    kind: 'directory',
    files,
    folders,
    async getDirectoryHandle(name, options) {
      log.push(`folder ${name}`);
      if (!folders.has(name)) {
        if (options?.create !== true) throw new DOMException('missing', 'NotFoundError');
        folders.set(name, memoryFolder(log, failOn));
      }
      return folders.get(name);
    },
    async getFileHandle(name) {
      log.push(`file ${name}`);
      return {
        async createWritable() {
          const chunks = [];
          return {
            async write(data) {
              if (name === failOn) throw new DOMException('disk full', 'QuotaExceededError');
              chunks.push(data);
            },
            async close() { files.set(name, chunks); },
          };
        },
      };
    },
  };
}

const photos = [picture('a'), picture('b', 'jpeg')];
const doc = site({ siteName: 'Café Luna' }, [
  page('Home', [section([[image(photos[0]), image(photos[1])]])], { id: 'home' }),
  page('Menu', [section([[image(photos[0])]])]),
]);

test('files go into the folder whole, photos into a photos folder got once', async () => {
  const log = [];
  const folder = memoryFolder(log);
  const files = exportFileSet(doc, { credit: true });
  await writeFiles(folder, files);
  assert.deepEqual([...folder.files.keys()], ['index.html', 'menu.html', 'style.css']);
  assert.equal(log.filter((entry) => entry === 'folder photos').length, 1);
  const written = new Map([
    ...[...folder.files].map(([name, chunks]) => [name, chunks]),
    ...[...folder.folders.get('photos').files].map(([name, chunks]) => [`photos/${name}`, chunks]),
  ]);
  for (const file of files) assert.deepEqual(written.get(file.name), [file.data], `${file.name} in one write`);
  assert.equal(written.size, files.length);
});

test('font files go into a fonts folder got once, beside the photos folder', async () => {
  const log = [];
  const folder = memoryFolder(log);
  const warm = site({ fonts: 'warm' }, [page('Home', [section([[image(photos[0]), text('Fresh bread', 'heading'), text('Open daily')]])], { id: 'home' })]);
  const files = exportFileSet(warm, { credit: true });
  const fonts = files.filter((file) => file.name.startsWith('fonts/'));
  assert.ok(fonts.length > 1);
  await writeFiles(folder, files);
  assert.deepEqual(log.filter((entry) => entry.startsWith('folder')), ['folder photos', 'folder fonts']);
  for (const file of fonts) assert.deepEqual(folder.folders.get('fonts').files.get(file.name.slice('fonts/'.length)), [file.data]);
});

test('a site without photos never asks for the photos folder', async () => {
  const log = [];
  const plain = site({}, [page('Home', [section([])], { id: 'home' })]);
  await writeFiles(memoryFolder(log), exportFileSet(plain, { credit: true }));
  assert.deepEqual(log, ['file index.html', 'file style.css']);
});

test('a successful folder export reports what was written', async () => {
  const message = await exportWebsite(doc, { credit: true, pickFolder: async () => memoryFolder() });
  assert.equal(message.title, 'Exported');
  assert.match(message.text, /^Your website was saved as index\.html, menu\.html, style\.css and a photos folder with 2 pictures in it\. Upload the photos folder too, as it is\. If you renamed/);
});

test('a failing write stops at that file and says so', async () => {
  const log = [];
  const folder = memoryFolder(log, 'menu.html');
  const message = await exportWebsite(doc, { credit: true, pickFolder: async () => folder });
  assert.deepEqual(message, { title: "Couldn't export", text: 'Something went wrong writing your files. Please try again.' });
  assert.deepEqual(log, ['file index.html', 'file menu.html']);
  assert.deepEqual([...folder.files.keys()], ['index.html'], 'files written before the failure stay');
});

test('cancelling the folder dialog is silent; other picker failures are reported', async () => {
  const cancel = async () => { throw new DOMException('The user aborted a request.', 'AbortError'); };
  assert.equal(await exportWebsite(doc, { credit: true, pickFolder: cancel }), null);
  const broken = async () => { throw new Error('no portal'); };
  assert.equal((await exportWebsite(doc, { credit: true, pickFolder: broken })).title, "Couldn't export");
});

test('without a folder picker the files are downloaded as a ZIP named after the site', async () => {
  const downloads = [];
  const message = await exportWebsite(doc, {
    credit: true,
    download: (name, bytes) => downloads.push({ name, bytes }),
    date: new Date(2027, 0, 1),
  });
  assert.equal(downloads.length, 1);
  assert.equal(downloads[0].name, 'Cafe Luna website.zip');
  assert.deepEqual([...downloads[0].bytes.subarray(0, 4)], [0x50, 0x4b, 3, 4]);
  assert.match(message.text, /^Your website was saved as Cafe Luna website\.zip, which holds index\.html, menu\.html, style\.css and a photos folder with 2 pictures in it\./);
  assert.match(message.text, /Netlify Drop takes the zip just as it is\. For your own hosting, unzip it first and upload everything in it\./);
});
