// Colours picked from the screen with the program's pipette: every colour chooser offers it where the
// host has one, a picked colour is one undo step, and a pick that ends with nothing changes nothing.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { desktopTest, editorTest } from './driver/engines.mjs';
import { clickButton, moveTo, pressKey, windowShown } from './driver/screen.mjs';
import { waitUntil } from './driver/webdriver.mjs';
import { lunaSite, row, textElement } from './support/luna-site.mjs';

const run = promisify(execFile);
const PICKER = 'Loomwell pipette';
const site = lunaSite(row('r1', textElement('el-1', 'Fresh bread every morning')));

const textStyle = (editor) => editor.attribute('#canvas [data-el-id="el-1"]', 'style');

// Select the text, so the panel shows its colour chooser.
async function selectText(editor) {
  await editor.click('#canvas [data-el-id="el-1"]');
  await editor.waitFor(() => document.querySelector('#propBody [data-chooser="textcolor"]'));
}

async function openWithText(editor) {
  await editor.openProject(site);
  await editor.waitFor(() => document.querySelector('#canvas [data-el-id="el-1"]'));
  await selectText(editor);
}

// Press "Pick from the screen", end the pick with `finish` once the picker covers the screen, and wait until it has gone.
async function pick(editor, finish) {
  // The panel may be drawn anew between finding the button and clicking it: then it is found again.
  await waitUntil(() => editor.click('#propBody [data-pick-colour="textcolor"]').then(() => true), { what: 'a click on "Pick from the screen"' });
  await waitUntil(() => windowShown(PICKER), { seconds: 40, what: 'the pipette to show' });
  await finish();
  await waitUntil(async () => !(await windowShown(PICKER)), { seconds: 20, what: 'the pipette to close' });
}

editorTest('a plain browser offers no "Pick from the screen"', async (editor) => {
  await openWithText(editor);
  assert.equal(await editor.exists('[data-pick-colour]'), false);
});

desktopTest('a colour picked from the screen colours the text as one step; Escape and a right click change nothing', async (editor) => {
  await openWithText(editor);
  assert.equal(await editor.attribute('#propBody [data-pick-colour="textcolor"]', 'title'), 'Pick from the screen');
  // A spot of bare desktop in the screen's corner, painted a known colour: the web view's own pixels do not reach
  // the X screen under Xvfb, so the pipette could not read the page there.
  // (display exits with 1 even when the root shows the colour; the pick below tells whether it does.)
  await run('display', ['-window', 'root', '-size', '64x64', 'xc:#a1b2c3']).catch(() => {});
  const spot = { x: 1910, y: 1070 };
  const before = await textStyle(editor);
  assert.doesNotMatch(before ?? '', /#a1b2c3/);

  await pick(editor, async () => {
    await moveTo(spot);
    await clickButton(1);
  });
  await editor.waitFor(() => /color:\s*#a1b2c3/.test(document.querySelector('#canvas [data-el-id="el-1"]').getAttribute('style') ?? ''));
  assert.equal(await editor.attribute('#propBody [data-chooser="textcolor"] .sw-custom', 'aria-pressed'), 'true');
  await editor.click('#btnUndo');
  assert.equal(await textStyle(editor), before);
  await selectText(editor);

  // Nothing picked leaves the text and the redo of that step alone.
  for (const finish of [() => pressKey('Escape'), async () => { await moveTo(spot); await clickButton(3); }]) {
    await pick(editor, finish);
    assert.equal(await textStyle(editor), before);
    assert.equal(await editor.evaluate(() => document.getElementById('btnRedo').disabled), false);
  }
});
