// Undo of typing in a panel field, in Chromium and in the real program: inside the field the keys
// undo its own typing, and the Undo button takes back the whole word as one step.
import assert from 'node:assert/strict';
import { editorTest } from './driver/engines.mjs';

const site = { formatVersion: 2, edition: 2027, site: { settings: { siteName: 'Luna' }, pages: [{ id: 'home', name: 'Home', sections: [] }] } };
const nameField = '#propBody [data-field="sitename"]';
const fieldValue = (editor) => editor.evaluate((s) => document.querySelector(s).value, nameField);
const storedName = (editor) => editor.evaluate(() => document.querySelector('#propBody [data-summary="website"]').innerText);

async function openSite(editor) {
  await editor.openProject(site);
  await editor.waitFor((s) => document.querySelector(s)?.value === 'Luna', nameField);
}

// The engines group typed keys into text-undo steps differently, so the keys are pressed until
// the typing is gone; each press must take some of it back, and the site follows the field.
editorTest('Ctrl+Z in the site name field undoes its own typing and Ctrl+Shift+Z brings it back', async (editor) => {
  await openSite(editor);
  await editor.click(nameField);
  await editor.press('End');
  await editor.type(' Café');
  assert.equal(await fieldValue(editor), 'Luna Café');
  for (const [keys, from, to] of [['Control+z', 'Luna Café', 'Luna'], ['Control+Shift+z', 'Luna', 'Luna Café']]) {
    let value = from;
    for (let presses = 0; value !== to && presses < 6; presses++) {
      await editor.press(keys);
      const now = await fieldValue(editor);
      assert.notEqual(now, value, `${keys} changed the field`);
      value = now;
    }
    assert.equal(value, to, keys);
    assert.equal(await storedName(editor), to, `the site follows ${keys}`);
  }
}, { engineSensitive: true });

editorTest('a word typed in the site name field is one undo step for the Undo button', async (editor) => {
  await openSite(editor);
  await editor.click(nameField);
  await editor.press('End');
  await editor.type(' Café');
  await editor.click('#btnUndo');
  assert.equal(await fieldValue(editor), 'Luna');
  assert.equal(await storedName(editor), 'Luna');
  await editor.click('#btnRedo');
  assert.equal(await fieldValue(editor), 'Luna Café');
  assert.equal(await editor.evaluate(() => document.getElementById('btnRedo').disabled), true, 'one step only');
}, { engineSensitive: true });
