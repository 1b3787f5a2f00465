// Dragging and resizing with the real pointer in both engines: in the real program the drags go
// through X input, since WebKitGTK completes an HTML drag only for real pointer events.
import assert from 'node:assert/strict';
import { editorTest } from './driver/engines.mjs';
import { lunaSite, row, textElement } from './support/luna-site.mjs';
import { pngPicture } from '../test/render-fixtures.js';

const site = lunaSite(
  row('r1', textElement('el-1', 'First')),
  row('r2', textElement('el-2', 'Second')),
  row('r-halves', textElement('el-h1', 'Left half', { colSpan: 6 }), textElement('el-h2', 'Right half', { colSpan: 6 })),
);

// Open the fixture as the host hands over a file, and wait until the canvas shows it.
async function openSite(editor) {
  await editor.openProject(site);
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-h2"]'));
}

// The rows of the first section as "id:span" lists.
const rows = (editor) => editor.evaluate(() => [...document.querySelectorAll('#canvas [data-section-id="sec-a"] > [data-row-id]')]
  .map((r) => [...r.querySelectorAll(':scope > [data-el-id]')].map((el) => `${el.dataset.elId}:${/span (\d+)/.exec(el.getAttribute('style'))[1]}`).join(' ')));

editorTest('a palette Text dropped between two rows lands there', async (editor) => {
  await openSite(editor);
  await editor.drag('[data-palette="text"]', '[data-zone-section="sec-a"][data-zone-index="1"]');
  await editor.waitFor(() => document.querySelectorAll('#canvas [data-section-id="sec-a"] > [data-row-id]').length === 4);
  const [first, added, ...rest] = await rows(editor);
  assert.deepEqual([first, ...rest], ['el-1:12', 'el-2:12', 'el-h1:6 el-h2:6']);
  assert.equal((await editor.text(`#canvas [data-el-id="${added.split(':')[0]}"]`)).trim(), 'Write something here.');
}, { engineSensitive: true });

editorTest('an element dragged beside the elements of another row moves into it', async (editor) => {
  await openSite(editor);
  await editor.drag('#canvas [data-el-id="el-1"]', '#canvas [data-el-id="el-h2"]', { x: 0.8, y: 0.5 });
  await editor.waitFor(() => !document.querySelector('#canvas [data-el-id="el-1"][data-drag-self], #canvas .dz-sides'));
  assert.deepEqual(await rows(editor), ['el-2:12', 'el-h1:4 el-h2:4 el-1:4']);
}, { engineSensitive: true });

editorTest('a column resize with the real pointer changes the widths', async (editor) => {
  await openSite(editor);
  await editor.click('#canvas [data-el-id="el-h1"]');
  const pitch = await editor.evaluate(() => {
    const r = document.querySelector('#canvas [data-row-id="r-halves"]');
    return (r.getBoundingClientRect().width + parseFloat(getComputedStyle(r).columnGap)) / 12;
  });
  await editor.slide('[data-resize="el-h1"]', Math.round(pitch * 2), 0);
  await editor.waitFor(() => !document.querySelector('#canvas [data-el-id="el-h1"]').getAttribute('style').includes('span 6'));
  assert.deepEqual(await rows(editor), ['el-1:12', 'el-2:12', 'el-h1:8 el-h2:4']);
  // The release selected nothing else, and one undo step takes it back.
  assert.equal(await editor.attribute('#canvas [data-el-id="el-h1"]', 'data-selected'), 'true');
  await editor.click('#btnUndo');
  assert.deepEqual(await rows(editor), ['el-1:12', 'el-2:12', 'el-h1:6 el-h2:6']);
}, { engineSensitive: true });

// A picture, a button and a card, each beside a text in a row of its own.
const kinds = lunaSite(
  row('r-pic', { id: 'el-pic', type: 'image', colSpan: 6, props: { src: pngPicture(400, 300, [200, 80, 80]), alt: 'Red' } }, textElement('el-t1', 'Beside the picture', { colSpan: 6 })),
  row('r-btn', { id: 'el-btn', type: 'button', colSpan: 6, props: { text: 'Call us', link: 'tel:123' } }, textElement('el-t2', 'Beside the button', { colSpan: 6 })),
  row('r-card', { id: 'el-card', type: 'card', colSpan: 6, props: { padding: 'medium', children: [textElement('el-in', 'In the card')] } }, textElement('el-t3', 'Beside the card', { colSpan: 6 })),
);

editorTest('a press on the inner half of the width handle resizes a picture, a button and a card, never drags them', async (editor) => {
  await editor.openProject(kinds);
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-card"]'));
  await editor.evaluate(() => {
    window.__dragStarts = 0;
    addEventListener('dragstart', () => { window.__dragStarts++; }, true);
  });
  const span = (id) => editor.evaluate((i) => /span (\d+)/.exec(document.querySelector(`#canvas [data-el-id="${i}"]`).getAttribute('style'))[1], id);
  for (const id of ['el-pic', 'el-btn', 'el-card']) {
    await editor.click(`#canvas [data-el-id="${id}"]`, { x: 0.95, y: 0.1 });
    await editor.waitFor((i) => document.querySelector(`[data-resize="${i}"]`), id);
    const pitch = await editor.evaluate((i) => {
      const r = document.querySelector(`#canvas [data-el-id="${i}"]`).closest('[data-row-id]');
      return (r.getBoundingClientRect().width + parseFloat(getComputedStyle(r).columnGap)) / 12;
    }, id);
    // The handle's inner half lies over the element itself.
    await editor.slide(`[data-resize="${id}"]`, Math.round(pitch * 2), 0, { x: 0.2, y: 0.5 });
    await editor.waitFor((i) => !document.querySelector(`#canvas [data-el-id="${i}"]`).getAttribute('style').includes('span 6'), id);
    assert.equal(await span(id), '8', id);
    assert.equal(await editor.evaluate(() => window.__dragStarts), 0, id);
    assert.equal(await editor.attribute(`#canvas [data-el-id="${id}"]`, 'data-selected'), 'true', id);
  }
}, { engineSensitive: true });
