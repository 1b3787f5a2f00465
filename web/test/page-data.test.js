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
    assert.equal(parsed.length, blocks.split('\n').filter(Boolean).length);
    assert.ok(parsed.every((block) => block.type === 'application/octet-stream'));
    assert.equal(document.querySelector('p').textContent, 'Editor');
  });
});
