// Typing in the element panels in both engines: a new button's words join the adding as one
// undo step, and a picture's description reaches the page as it is typed.
import assert from 'node:assert/strict';
import { editorTest } from './driver/engines.mjs';
import { elementsSite } from './element-panels-site.mjs';

async function openSite(editor) {
  await editor.openProject(elementsSite());
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-one"]'));
}

const buttonWords = (editor) => editor.evaluate(() => [...document.querySelectorAll('#canvas [data-el-id="el-one"] a.cw-btn')]
  .map((node) => node.textContent.trim()));

editorTest('the words typed into a button just added name it, and one undo takes both back', async (editor) => {
  await openSite(editor);
  await editor.click('#canvas [data-el-id="el-one"] a.cw-btn');
  await editor.waitFor(() => document.querySelector('#propBody [data-action="btn-add"]'));
  await editor.click('#propBody [data-action="btn-add"]');
  await editor.waitFor(() => document.activeElement?.dataset.field === 'text');
  await editor.type('Order now');
  assert.deepEqual(await buttonWords(editor), ['Call', 'Order now']);
  assert.equal(await editor.text('#propBody .btnChip[aria-pressed="true"]'), 'Order now');
  await editor.click('#btnUndo');
  await editor.waitFor(() => document.querySelectorAll('#canvas [data-el-id="el-one"] a.cw-btn').length === 1);
  assert.deepEqual(await buttonWords(editor), ['Call']);
}, { engineSensitive: true });

editorTest('a picture\'s description reaches the page as it is typed', async (editor) => {
  await openSite(editor);
  await editor.click('#canvas [data-el-id="el-img"]');
  await editor.waitFor(() => document.querySelector('#propBody [data-field="alt"]'));
  await editor.click('#propBody [data-field="alt"]');
  await editor.press('Control+a');
  await editor.type('Latte art by the window');
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-img"] img')?.alt === 'Latte art by the window');
  assert.equal(await editor.evaluate(() => document.querySelector('#propBody [data-field="alt"]') === document.activeElement), true,
    'the field keeps the focus while the page follows');
}, { engineSensitive: true });
