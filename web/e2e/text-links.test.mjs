// Links inside text, in both engines: a click on a link opens the link panel with where it goes;
// the link dialog changes it to a place on the site; it can be removed, and given a look of its own.
import assert from 'node:assert/strict';
import { editorTest } from './driver/engines.mjs';

const words = 'See <a href="#sec-contact">our team</a> or <a href="https://example.com/">our shop</a> today';
const fixtureSite = {
  formatVersion: 2,
  edition: 2027,
  site: {
    settings: { siteName: 'Luna' },
    pages: [
      { id: 'home', name: 'Home', sections: [{ id: 'sec-a', navLabel: 'Welcome', rows: [{ id: 'row-a', elements: [{ id: 'el-t', type: 'text', colSpan: 12, props: { text: words } }] }] }] },
      { id: 'pg-about', name: 'About', sections: [{ id: 'sec-contact', navLabel: 'Contact', rows: [] }] },
    ],
  },
};

async function openFixture(editor) {
  await editor.openProject(fixtureSite);
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-t"] a'));
}

const linkOnCanvas = (n) => `#canvas [data-el-id="el-t"] a:nth-of-type(${n})`;
const fieldText = (editor, label) => editor.evaluate((wanted) => [...document.querySelectorAll('#propBody .field')]
  .find((field) => field.querySelector('label')?.textContent === wanted)?.querySelector('.linkWords')?.textContent ?? null, label);

editorTest('a click on a link in text shows where it goes; the dialog points it at a place on the site as it stands', async (editor) => {
  await openFixture(editor);
  await editor.click(linkOnCanvas(1));
  await editor.waitFor(() => document.getElementById('propTitle').textContent === 'Link');
  assert.equal(await fieldText(editor, 'Words'), 'our team');
  assert.equal(await fieldText(editor, 'Goes to'), 'The Contact section on the page About');

  await editor.click('#propBody [data-action="link-change"]');
  await editor.waitFor(() => document.getElementById('linkDialog').open);
  assert.equal(await editor.text('#linkTitle'), 'Change the link');
  assert.equal(await editor.text('#linkApply'), 'Save Link');
  assert.equal(await editor.evaluate(() => [document.getElementById('linkPage').value, document.getElementById('linkPlace').value, document.getElementById('linkInput').value]).then(JSON.stringify),
    JSON.stringify(['pg-about', '#sec-contact', '']));
  await editor.choose('#linkPage', 'home');
  await editor.choose('#linkPlace', '#sec-a');
  await editor.click('#linkApply');
  await editor.waitFor(() => !document.getElementById('linkDialog').open);
  assert.equal(await editor.attribute(linkOnCanvas(1), 'href'), '#sec-a');
  assert.equal(await fieldText(editor, 'Goes to'), 'The Welcome section');
  await editor.press('Control+z');
  assert.equal(await editor.attribute(linkOnCanvas(1), 'href'), '#sec-contact');
}, { engineSensitive: true });

editorTest('a link is removed keeping its words, and its own look is set and matched back', async (editor) => {
  await openFixture(editor);
  await editor.click(linkOnCanvas(2));
  await editor.waitFor(() => document.getElementById('propTitle').textContent === 'Link');
  assert.equal(await fieldText(editor, 'Goes to'), 'The web page example.com');

  await editor.click('#propBody [data-action="link-own-open"]');
  await editor.choose('#propBody [data-field="ownline"]', 'never');
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-t"] a[data-line="never"]'));
  await editor.choose('#propBody [data-field="ownweight"]', 'bold');
  assert.equal(await editor.attribute(linkOnCanvas(2), 'data-weight'), 'bold');
  await editor.click('#propBody [data-action="link-own-clear"]');
  await editor.waitFor(() => !document.querySelector('#canvas [data-el-id="el-t"] a[data-line], #canvas [data-el-id="el-t"] a[data-weight]'));
  assert.equal(await editor.exists('#propBody [data-action="link-own-open"]'), true);

  await editor.click('#propBody [data-action="link-remove"]');
  await editor.waitFor(() => document.querySelectorAll('#canvas [data-el-id="el-t"] a').length === 1);
  assert.equal((await editor.text('#canvas [data-el-id="el-t"]')).trim(), 'See our team or our shop today');
  assert.notEqual(await editor.text('#propTitle'), 'Link');
}, { engineSensitive: true });
