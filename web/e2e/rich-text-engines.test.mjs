// The text panel's rich text box in Chromium and in the real program: selecting words and pressing
// the tool bar's buttons runs the engine's own editing commands, which differ between engines.
import assert from 'node:assert/strict';
import { editorTest } from './driver/engines.mjs';
import { selectWords } from './support/select-words.mjs';
import { lunaSite, row, textElement } from './support/luna-site.mjs';

const site = (words) => lunaSite(row('row-a', textElement('el-t', words)));

// Open the site, select its text and wait for the rich text box in the panel.
async function openText(editor, words) {
  await editor.openProject(site(words));
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-t"]'));
  await editor.click('#canvas [data-el-id="el-t"]');
  await editor.waitFor(() => document.querySelector('#propBody .richBox'));
}

const canvasWords = (editor) => editor.evaluate(() => document.querySelector('#canvas [data-el-id="el-t"] .cw-text, #canvas [data-el-id="el-t"]').innerHTML);

editorTest('the B button makes the selected words bold on the canvas, and Undo takes it back', async (editor) => {
  await openText(editor, 'Warm bread');
  await selectWords(editor, '#propBody .richBox', 'Warm');
  await editor.click('[data-rich="bold"]');
  await editor.waitFor(() => /<(strong|b)>Warm<\/(strong|b)>/.test(document.querySelector('#canvas [data-el-id="el-t"]').innerHTML));
  await editor.click('#btnUndo');
  await editor.waitFor(() => !/<(strong|b)>/.test(document.querySelector('#canvas [data-el-id="el-t"]').innerHTML));
  assert.match(await canvasWords(editor), /Warm bread/);
}, { engineSensitive: true });

editorTest('removing the colour from part of a coloured phrase leaves the rest coloured and no empty span', async (editor) => {
  await openText(editor, '<span style="color:#8f3b2d">warm fresh bread</span>');
  await selectWords(editor, '#propBody .richBox', 'fresh');
  await editor.click('[data-rich="color"]');
  await editor.waitFor(() => !document.getElementById('wordColorPop').hidden);
  await editor.click('[data-wordcolor="none"]');
  await editor.waitFor(() => document.getElementById('wordColorPop').hidden);
  const box = await editor.html('#propBody .richBox');
  assert.doesNotMatch(box, /<span>|<font|fe01fe/i);
  const words = await canvasWords(editor);
  assert.match(words, /<span style="color: ?#8f3b2d;?">warm <\/span>fresh<span style="color: ?#8f3b2d;?"> bread<\/span>/);
}, { engineSensitive: true });
