// Typing straight on the canvas, as a person does it, in both engines: a double click on a
// text or a button, typing, Escape, a click away, paste, Enter and undo.
import assert from 'node:assert/strict';
import { editorTest } from './driver/engines.mjs';
import { lunaSite, row, textElement } from './support/luna-site.mjs';

const fixtureSite = lunaSite(
  row('row-a', textElement('el-head', 'Fresh bread', { variant: 'heading' })),
  row('row-b', textElement('el-body', '<p>Open daily</p>')),
  row('row-c', { id: 'el-call', type: 'button', colSpan: 12, props: { text: 'Call us', link: 'tel:+442079460000' } }),
);

async function openFixture(editor) {
  await editor.openProject(fixtureSite);
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-body"]'));
}

// A person's double click, then the caret is in the element's words.
async function doubleClick(editor, selector) {
  await editor.doubleClick(selector);
  await editor.waitFor(() => document.activeElement?.isContentEditable === true);
}

// The words a person reads; WebKitGTK's innerText ends a block's words with a line break, Chromium's does not.
const canvasText = async (editor, id) => (await editor.text(`#canvas [data-el-id="${id}"]`))?.replace(/\n+$/, '');
const editing = (editor) => editor.evaluate(() => document.querySelector('#canvas [contenteditable]') !== null);

editorTest('typing on a text after a double click reaches the document; Escape ends it and undo takes it back in one step', async (editor) => {
  await openFixture(editor);
  await doubleClick(editor, '#canvas [data-el-id="el-head"]');
  await editor.type(' and cakes');
  assert.equal(await canvasText(editor, 'el-head'), 'Fresh bread and cakes');
  await editor.press('Escape');
  assert.equal(await editing(editor), false);
  assert.equal(await canvasText(editor, 'el-head'), 'Fresh bread and cakes');
  assert.equal(await editor.evaluate(() => window.Loomwell.hasUnsavedChanges()), true);
  await editor.press('Control+z');
  assert.equal(await canvasText(editor, 'el-head'), 'Fresh bread');
}, { engineSensitive: true });

editorTest('a click away ends the edit; Enter in a text makes a new line and pasted HTML arrives as plain text', async (editor) => {
  await openFixture(editor);
  await doubleClick(editor, '#canvas [data-el-id="el-body"]');
  await editor.press('Enter');
  await editor.type('From 8');
  await editor.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/html', '<b style="color:red">till</b><script>window.__ran = 1</script><img src=x onerror="window.__ran = 2">');
    data.setData('text/plain', ' till 6');
    document.activeElement.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  });
  await editor.click('#canvas [data-el-id="el-head"]');
  await editor.waitFor(() => !document.querySelector('#canvas [contenteditable]'));
  const html = await editor.html('#canvas [data-el-id="el-body"]');
  assert.match(html, /Open daily(<\/p>)?\s*(<br>|<\/?p>)+\s*From 8 till 6/);
  assert.doesNotMatch(html, /<b[ >]|<img|script|style=/);
  assert.equal(await editor.evaluate(() => window.__ran ?? null), null);
}, { engineSensitive: true });

editorTest("Escape while typing a phone button's words keeps them, and its phone icon comes back", async (editor) => {
  await openFixture(editor);
  assert.equal(await editor.exists('#canvas [data-el-id="el-call"] .cw-ico'), true);
  await doubleClick(editor, '#canvas [data-el-id="el-call"] a.cw-btn');
  assert.equal(await editor.exists('#canvas [data-el-id="el-call"] .cw-ico'), false);
  await editor.type(' today');
  await editor.press('Escape');
  assert.equal(await canvasText(editor, 'el-call'), 'Call us today');
  assert.equal(await editor.exists('#canvas [data-el-id="el-call"] .cw-ico'), true);
  // Enter ends a button's edit instead of breaking its line.
  await doubleClick(editor, '#canvas [data-el-id="el-call"] a.cw-btn');
  await editor.type('!');
  await editor.press('Enter');
  assert.equal(await editing(editor), false);
  assert.equal(await canvasText(editor, 'el-call'), 'Call us today!');
}, { engineSensitive: true });
