import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { crc32 } from '../export/crc32.js';
import { dosDateTime, zipBytes } from '../export/zip.js';
import { exportFileSet } from '../export/files.js';
import { makeTemplateDocument } from '../editor/project/templates.js';
import { TEMPLATES } from '../document/templates/table.js';

const text = (value) => new TextEncoder().encode(value);
const view = (bytes) => new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);

// Writes the archive to a temporary folder, hands it to the callback and cleans up.
function withArchiveFile(bytes, use) {
  const folder = mkdtempSync(join(tmpdir(), 'loomwell-zip-'));
  try {
    const path = join(folder, 'site.zip');
    writeFileSync(path, bytes);
    return use(path, folder);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test('CRC-32 matches the checksums ZIP tools expect', () => {
  const cases = [['', 0], ['abc', 0x352441c2], ['The quick brown fox jumps over the lazy dog', 0x414fa339]];
  for (const [input, expected] of cases) assert.equal(crc32(text(input)), expected, input);
});

test('DOS date and time come from one local timestamp', () => {
  const cases = [
    [new Date(2027, 2, 14, 13, 45, 59), { date: 47 * 512 + 3 * 32 + 14, time: 13 * 2048 + 45 * 32 + 29 }],
    [new Date(1975, 0, 1, 0, 0, 1), { date: 0 * 512 + 1 * 32 + 1, time: 0 }],
  ];
  for (const [date, expected] of cases) assert.deepEqual(dosDateTime(date), expected);
});

test('an archive of one empty a.txt is 108 bytes with a zero CRC', () => {
  const bytes = zipBytes([{ name: 'a.txt', data: '' }], new Date(2027, 0, 2, 3, 4, 6));
  assert.equal(bytes.length, 22 + 30 + 5 + 46 + 5);
  const v = view(bytes);
  assert.equal(v.getUint32(0, true), 0x04034b50);
  assert.equal(v.getUint32(14, true), 0, 'CRC in the local header');
  assert.equal(v.getUint32(35, true), 0x02014b50);
  assert.equal(v.getUint32(35 + 16, true), 0, 'CRC in the central directory');
  assert.equal(v.getUint32(86, true), 0x06054b50);
  assert.equal(v.getUint16(86 + 10, true), 1, 'entry count');
  assert.equal(v.getUint32(86 + 12, true), 51, 'central directory size');
  assert.equal(v.getUint32(86 + 16, true), 35, 'central directory offset');
});

test('both entries carry the fields of a stored entry and one shared timestamp', () => {
  const date = new Date(2026, 11, 31, 23, 59, 58);
  const { date: dosDate, time: dosTime } = dosDateTime(date);
  const bytes = zipBytes([{ name: 'index.html', data: 'héllo' }, { name: 'photos/x.png', data: new Uint8Array([1, 2, 3]) }], date);
  const v = view(bytes);
  const second = 30 + 10 + 6;
  for (const [at, nameLength] of [[0, 10], [second, 12]]) {
    assert.deepEqual(
      [4, 6, 8, 10, 12, 26, 28].map((offset) => v.getUint16(at + offset, true)),
      [20, 0, 0, dosTime, dosDate, nameLength, 0],
    );
  }
  assert.equal(v.getUint32(18, true), 6, 'UTF-8 length of héllo');
  const directory = second + 30 + 12 + 3;
  assert.equal(v.getUint32(directory, true), 0x02014b50);
  assert.deepEqual(
    [4, 6, 8, 10, 12, 14].map((offset) => v.getUint16(directory + offset, true)),
    [20, 20, 0, 0, dosTime, dosDate],
  );
  const secondEntry = directory + 46 + 10;
  assert.equal(v.getUint32(secondEntry + 16, true), crc32(new Uint8Array([1, 2, 3])));
  assert.equal(v.getUint32(secondEntry + 42, true), second, 'offset of the second local header');
  assert.equal(new TextDecoder().decode(bytes.subarray(secondEntry + 46, secondEntry + 58)), 'photos/x.png');
});

test('unzip and Python read the archive and get the bytes back unchanged', () => {
  const photo = new Uint8Array(3000).map((_, i) => (i * 31 + 7) & 255);
  const files = [
    { name: 'index.html', data: '<!DOCTYPE html>\n<p>Café</p>\n' },
    { name: 'style.css', data: 'body{margin:0}' },
    { name: 'photos/abc.png', data: photo },
  ];
  withArchiveFile(zipBytes(files, new Date(2027, 5, 1, 12, 0, 0)), (path, folder) => {
    assert.match(execFileSync('unzip', ['-t', path], { encoding: 'utf8' }), /No errors detected/);
    execFileSync('python3', ['-m', 'zipfile', '-t', path]);
    const listing = execFileSync('python3', ['-c',
      'import sys, zipfile; print("\\n".join(i.filename + " " + str(i.date_time) for i in zipfile.ZipFile(sys.argv[1]).infolist()))',
      path], { encoding: 'utf8' }).trim().split('\n');
    assert.deepEqual(listing, files.map((file) => `${file.name} (2027, 6, 1, 12, 0, 0)`));
    execFileSync('unzip', ['-q', path, '-d', join(folder, 'out')]);
    assert.deepEqual(new Uint8Array(readFileSync(join(folder, 'out/photos/abc.png'))), photo);
    assert.equal(readFileSync(join(folder, 'out/index.html'), 'utf8'), files[0].data);
  });
});

test('an archive with no files is a bare end record', () => {
  const bytes = zipBytes([], new Date(2027, 0, 1));
  assert.equal(bytes.length, 22);
  assert.equal(view(bytes).getUint32(0, true), 0x06054b50);
});

test('the export of every template packs into a ZIP that unzip, Python and bsdtar read whole, photos unchanged', () => {
  assert.deepEqual(TEMPLATES.map((template) => template.key), ['cafe', 'shop', 'salon', 'trade', 'simple']);
  for (const { key } of TEMPLATES) {
    const files = exportFileSet(makeTemplateDocument(key));
    const photos = files.filter((file) => file.name.startsWith('photos/'));
    assert.ok(photos.length > 0, `${key} has photos`);
    withArchiveFile(zipBytes(files, new Date()), (path, folder) => {
      assert.match(execFileSync('unzip', ['-t', path], { encoding: 'utf8' }), /No errors detected/, key);
      const bad = execFileSync('python3', ['-c', 'import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).testzip())', path], { encoding: 'utf8' });
      assert.equal(bad.trim(), 'None', `${key}: the first damaged entry Python found`);
      const listed = execFileSync('bsdtar', ['-tf', path], { encoding: 'utf8' }).trim().split('\n');
      assert.deepEqual(listed, files.map((file) => file.name), key);
      execFileSync('bsdtar', ['-xf', path, '-C', folder]);
      for (const photo of photos) assert.deepEqual(new Uint8Array(readFileSync(join(folder, photo.name))), photo.data, `${key} ${photo.name}`);
    });
  }
});
