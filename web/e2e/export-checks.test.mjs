// The export checks as a person meets them in the export dialog: the quick findings at once,
// then what the hidden frames measured, contrast on colours and photos and headings too wide.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openEditorWith, useBuiltEditor } from './browser.mjs';
import { pngPicture } from '../test/render-fixtures.js';
import { button, page, section, site, text } from '../test/export-sites.js';

const shots = process.env.LOOMWELL_SHOTS;
const editorBrowser = useBuiltEditor();
const tidy = { siteName: 'Luna', description: 'Coffee by the river.', siteUrl: 'https://luna.example' };
const coloured = (words, variant, color) => ({ ...text(words, variant), props: { text: words, variant, color } });
const photo = (shade) => pngPicture(40, 30, [shade, shade, shade]);
const onPhoto = (shade, strength, words) => section([[text(words)]], {
  textTone: 'light',
  background: { type: 'image', value: '#333333', image: photo(shade), overlay: { color: 'dark', strength } },
});

// Open the export dialog and wait until the readability checks have ended; gives the listed findings.
async function exportFindings(tab) {
  await tab.click('#btnExport');
  await tab.locator('#exportChecking').waitFor({ state: 'hidden', timeout: 30_000 });
  return tab.locator('#exportWarn li').allInnerTexts();
}

test('body text at contrast 4 is reported, a heading in the same colours is not', async () => {
  const doc = site(tidy, [page('Home', [section([[coloured('Grey words on white', 'body', '#7f7f7f'),
    coloured('Grey heading on white', 'heading', '#7f7f7f')]], { background: { type: 'color', value: '#ffffff' } })], { id: 'home' })]);
  const { page: tab, errors, close } = await openEditorWith(editorBrowser, doc);
  assert.deepEqual(await exportFindings(tab), ['"Grey words on white" in the top section is hard to read on its background.']);
  assert.deepEqual(errors, []);
  await close();
});

test('long one-word headings overflowing at phone width: three messages and the line for the rest', async () => {
  const word = 'Supercalifragilisticexpialidocious';
  const headings = ['Alpha', 'Bravo', 'Charlie', 'Delta', 'Echo', 'Foxtrot'].map((name) => text(`${name}${word}`, 'heading'));
  const doc = site(tidy, [page('Home', [section([[text('Short heading', 'heading')], ...headings.map((heading) => [heading])])], { id: 'home' })]);
  const { page: tab, errors, close } = await openEditorWith(editorBrowser, doc);
  const wide = 'in the top section is too wide for a phone screen. Try a smaller Text size or a shorter word.';
  assert.deepEqual(await exportFindings(tab), [
    `The heading "Alpha${word}" ${wide}`,
    `The heading "Bravo${word}" ${wide}`,
    `The heading "Charlie${word}" ${wide}`,
    '3 more headings are too wide for a phone screen too.',
  ]);
  assert.deepEqual(errors, []);
  await close();
});

test('text on a photo is measured against the pixels its dark overlay darkens', async () => {
  const doc = site(tidy, [page('Home', [
    onPhoto(128, 45, 'Grey photo darkened'),
    onPhoto(255, 45, 'White photo darkened'),
    onPhoto(128, 0, 'Grey photo as it is'),
  ], { id: 'home' })]);
  const { page: tab, errors, close } = await openEditorWith(editorBrowser, doc);
  assert.deepEqual(await exportFindings(tab), [
    '"White photo darkened" in section 2 from the top is hard to read on the photo behind it.',
    '"Grey photo as it is" in section 3 from the top is hard to read on the photo behind it.',
  ]);
  assert.deepEqual(errors, []);
  await close();
});

test('closing the dialog during the checks leaves it closed; reopening starts a new run', async () => {
  const pages = Array.from({ length: 6 }, (_, i) => page(`Page ${i + 1}`, [section([[coloured(`Faint words ${i + 1}`, 'body', '#bbbbbb'), button('')]])],
    { id: i ? `pg-${i}` : 'home', description: `Page ${i + 1} of Luna.` }));
  const doc = site(tidy, pages);
  const { page: tab, errors, close } = await openEditorWith(editorBrowser, doc);
  // Clicks in one go, so the dialog surely closes before the checks end.
  const clicks = (names) => tab.evaluate((buttons) => buttons.map((selector) => {
    document.querySelector(selector).click();
    return !document.getElementById('exportChecking').hidden;
  }), names);
  const cancel = '#exportDialog button[value="cancel"]';
  assert.deepEqual(await clicks(['#btnExport', cancel]), [true, true], 'the checking line shows while the checks run');
  const quick = await tab.locator('#exportWarn li').allInnerTexts();
  assert.deepEqual(quick, ["On 6 pages (Page 1, Page 2 and 4 more), 6 buttons have no link set. They won't go anywhere when clicked."]);
  await tab.locator('#exportChecking').waitFor({ state: 'hidden', timeout: 30_000 });
  assert.equal(await tab.locator('#exportDialog').evaluate((dialog) => dialog.open), false);
  assert.deepEqual(await tab.locator('#exportWarn li').allInnerTexts(), quick);

  // A second opening closed at once, then a third: only the latest run's findings show, once.
  await clicks(['#btnExport', cancel]);
  const findings = await exportFindings(tab);
  if (shots) await tab.screenshot({ path: `${shots}/export-warnings-dark.png` });
  assert.deepEqual(findings, [
    ...quick,
    'On the Page 1 page, "Faint words 1" in the top section is hard to read on its background.',
    'On the Page 2 page, "Faint words 2" in the top section is hard to read on its background.',
    'On the Page 3 page, "Faint words 3" in the top section is hard to read on its background.',
    '3 more pieces of text are hard to read too.',
  ]);
  assert.ok(await tab.locator('#exportWarn').isVisible());
  if (shots) {
    await tab.click(cancel);
    await tab.click('#btnTheme');
    await exportFindings(tab);
    await tab.screenshot({ path: `${shots}/export-warnings-light.png` });
  }
  assert.deepEqual(errors, []);
  await close();
});
