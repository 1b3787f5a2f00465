import test from 'node:test';
import assert from 'node:assert/strict';
import { JSDOM } from 'jsdom';
import { faceData } from '../render/fonts/data.js';
import { samplePhotoFile } from '../document/templates/sample-photos.js';
import { faceData as pageFaceData } from '../editor/page-data/font-data.js';
import { samplePhotoFile as pageSamplePhotoFile } from '../editor/page-data/sample-photos.js';
import { EDITOR_FACE, FONT_FACES, FONT_SUBSETS } from '../render/fonts/faces.js';
import { TEMPLATES } from '../document/templates/table.js';
import { dataBlocks } from '../tools/data-blocks.mjs';
import { DATA_END_ID, DATA_MARKER } from '../editor/page-data/blocks.js';
import { pairById } from '../document/looks/font-list.js';

// The page as the build writes it: its body ends with the data blocks.
function withPage(html, run) {
  const saved = globalThis.document;
  globalThis.document = new JSDOM(`<!doctype html><body><p>Editor</p>\n${html}</body>`).window.document;
  try {
    run();
  } finally {
    globalThis.document = saved;
  }
}

test('the page reads every face and subset from its blocks exactly as Node reads the generated module', () => {
  withPage(dataBlocks(), () => {
    for (const face of [...FONT_FACES, EDITOR_FACE]) {
      for (const { id } of FONT_SUBSETS) assert.equal(pageFaceData(face.key, id), faceData(face.key, id), `${face.key} ${id}`);
    }
    assert.equal(pageFaceData('no-such-face', 'latin'), undefined);
  });
});

test('the page reads every sample picture from its blocks exactly as Node reads the generated module', () => {
  withPage(dataBlocks(), () => {
    const names = TEMPLATES.flatMap(({ key }) => ['about', '1', '2', '3'].map((name) => `${key}-${name}`));
    for (const name of names) {
      assert.match(samplePhotoFile(name), /^data:image\/jpeg;base64,/, name);
      assert.equal(pageSamplePhotoFile(name), samplePhotoFile(name), name);
    }
    assert.equal(pageSamplePhotoFile('no-such-picture'), undefined);
  });
});

test('the data blocks are inert script blocks that the page parser keeps whole', () => {
  const blocks = dataBlocks();
  withPage(blocks, () => {
    const parsed = [...document.querySelectorAll('script')];
    assert.equal(parsed.length, blocks.split('\n').filter((line) => line.startsWith('<script')).length);
    assert.ok(parsed.every((block) => block.type === 'application/octet-stream'));
    assert.equal(document.querySelector('p').textContent, 'Editor');
  });
});

test('cut at its marker the page keeps what the first screen draws with, and the rest brings in every block', () => {
  const blocks = dataBlocks();
  const [first, rest] = blocks.split(DATA_MARKER);
  assert.ok(rest.length > 6 * first.length, 'the first part is the small one');
  withPage(first, () => {
    for (const subset of ['latin', 'latin-ext']) assert.equal(pageFaceData(EDITOR_FACE.key, subset), faceData(EDITOR_FACE.key, subset));
    const headings = TEMPLATES.map((record) => pairById(record.fonts).heading);
    const tiles = FONT_FACES.filter((face) => face.style === 'normal' && headings.includes(face.font));
    for (const face of tiles) assert.equal(pageFaceData(face.key, 'latin'), faceData(face.key, 'latin'), face.key);
    assert.equal(pageSamplePhotoFile('cafe-about'), undefined);
    assert.equal(document.getElementById(DATA_END_ID), null);

    // As the page brings in the rest once it has shown itself.
    const template = document.createElement('template');
    template.innerHTML = DATA_MARKER + rest;
    document.body.append(template.content);
    for (const face of [...FONT_FACES, EDITOR_FACE]) {
      for (const { id } of FONT_SUBSETS) assert.equal(pageFaceData(face.key, id), faceData(face.key, id), `${face.key} ${id}`);
    }
    assert.equal(pageSamplePhotoFile('cafe-about'), samplePhotoFile('cafe-about'));
    assert.notEqual(document.getElementById(DATA_END_ID), null);
  });
});
