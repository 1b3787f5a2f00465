// What a click selects and what the editor's keys do, in Chromium and in the real program:
// pointer hits, focus and key events reach the page differently in the two engines.
import assert from 'node:assert/strict';
import { editorTest } from './driver/engines.mjs';
import { shellSite } from './shell-site.mjs';

// Open the site as the host hands over a file, and wait until the canvas shows it.
async function openSite(editor) {
  await editor.openProject(shellSite());
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-more"]'));
}

const title = (editor) => editor.text('#propTitle');
const selected = (editor) => editor.evaluate(() => [...document.querySelectorAll('#canvas [data-selected="true"]')]
  .map((node) => node.dataset.elId ?? node.dataset.rowId ?? node.dataset.sectionId ?? (node.hasAttribute('data-menu-bar') ? 'menu' : 'social')));
const count = (editor, selector) => editor.evaluate((s) => document.querySelectorAll(`#canvas ${s}`).length, selector);
const corner = { x: 0.01, y: 0.02 };

editorTest('a click selects what lies under the pointer, and the panel title says what it is', async (editor) => {
  await openSite(editor);
  const address = await editor.evaluate(() => location.href);
  const cases = [
    { what: 'a text', selector: '[data-el-id="el-note"]', title: 'Text', selected: ['el-note'] },
    { what: "a card's child, not its card", selector: '[data-el-id="el-child"]', title: 'Text in a card', selected: ['el-child'] },
    { what: 'the card around it', selector: '[data-el-id="el-card"]', at: corner, title: 'Card', selected: ['el-card'] },
    { what: 'a row by its handle', selector: '[data-row-handle="row-b"]', title: 'Row', selected: ['row-b'] },
    { what: 'a section', selector: '[data-section-id="sec-b"]', at: corner, title: 'Section', selected: ['sec-b'] },
    { what: 'a named hero section', selector: '[data-section-id="sec-a"]', at: corner, title: 'Welcome (Hero)', selected: ['sec-a'] },
    { what: 'the menu bar', selector: '[data-menu-bar]', at: corner, title: 'Menu bar', selected: ['menu'] },
    { what: 'the bottom icons', selector: '[data-bottom-social] a', title: 'Social icons at the bottom', selected: ['social'] },
    { what: 'a link in a text', selector: '#canvas a[href="https://example.com/a"]', title: 'Link', selected: ['el-words'] },
    { what: 'the grey beside the page', selector: '#canvasWrap', at: { x: 0.005, y: 0.4 }, title: 'Your website', selected: [] },
  ];
  for (const { what, selector, at, title: expected, selected: marked } of cases) {
    await editor.click(selector, at);
    assert.equal(await title(editor), expected, what);
    assert.deepEqual(await selected(editor), marked, what);
    if (what === 'a link in a text') assert.equal(await editor.text('#canvas [data-selected-link]'), 'our story');
  }
  assert.equal(await count(editor, '[data-selected-link]'), 0, 'another click ends the link selection');
  assert.equal(await editor.evaluate(() => location.href), address, 'no link navigated');
}, { engineSensitive: true });

editorTest('Delete and Backspace remove a selected element only; a panel field keeps its own keys', async (editor) => {
  await openSite(editor);
  await editor.click('[data-section-id="sec-b"]', corner);
  await editor.press('Delete');
  await editor.press('Backspace');
  assert.equal(await count(editor, '[data-section-id="sec-b"]'), 1, 'a selected section stays');
  assert.equal(await title(editor), 'Section');

  await editor.click('[data-row-handle="row-c"]');
  await editor.press('Delete');
  assert.equal(await count(editor, '[data-row-id="row-c"]'), 1, 'a selected row stays');

  await editor.click('[data-el-id="el-note"]');
  await editor.evaluate(() => {
    const field = document.createElement('input');
    field.id = 'someField';
    field.value = 'Luna';
    document.getElementById('propBody').append(field);
  });
  await editor.click('#someField');
  await editor.press('End');
  await editor.press('Backspace');
  assert.equal(await editor.evaluate(() => document.getElementById('someField').value), 'Lun', 'Backspace typed in the field');
  assert.equal(await count(editor, '[data-el-id="el-note"]'), 1, 'the element is still there');

  await editor.click('[data-el-id="el-note"]');
  await editor.press('Backspace');
  assert.equal(await count(editor, '[data-el-id="el-note"]'), 0, 'Backspace deleted the selected element');
  assert.equal(await title(editor), 'Your website');
}, { engineSensitive: true });

editorTest('Ctrl+D copies a selected element or section and selects the copy', async (editor) => {
  await openSite(editor);
  await editor.click('[data-el-id="el-more"]');
  await editor.press('Control+d');
  const copies = await editor.evaluate(() => [...document.querySelectorAll('#canvas [data-el-id]')]
    .filter((node) => node.innerText.trim() === 'More words').map((node) => node.dataset.elId));
  assert.equal(copies.length, 2);
  assert.equal(await title(editor), 'Text');
  assert.deepEqual(await selected(editor), copies.filter((id) => id !== 'el-more'));

  await editor.click('[data-section-id="sec-b"]', corner);
  const sections = await count(editor, '[data-section-id]');
  await editor.press('Control+d');
  assert.equal(await count(editor, '[data-section-id]'), sections + 1);
  assert.equal(await title(editor), 'Section');
}, { engineSensitive: true });
