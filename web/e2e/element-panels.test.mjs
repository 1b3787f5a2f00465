// The element panels as a person uses them: text styles and their alignment, adding, removing and
// picking buttons, a button's own look and the site's buttons, the picture's corners and shapes,
// the place in the row, cards and their children.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openEditorWith, useBuiltEditor, withEditor } from './browser.mjs';
import { field, undo } from './support/panel-controls.mjs';
import { elementsSite } from './element-panels-site.mjs';

const editorBrowser = useBuiltEditor();

// The café site in the editor, with its canvas drawn.
const openEditor = (doc = elementsSite()) => openEditorWith(editorBrowser, doc, { viewport: { width: 1440, height: 1000 }, ready: '#canvas [data-el-id="el-head"]' });

const selectElement = (page, id) => page.click(`#canvas [data-el-id="${id}"]`, { position: { x: 4, y: 4 } });
const optionValues = (page, key) => field(page, key).locator('option').evaluateAll((nodes) => nodes.map((node) => node.value));
const classesOf = (page, id) => page.locator(`#canvas [data-el-id="${id}"]`).getAttribute('class');
const canvasButtons = (page, id) => page.locator(`#canvas [data-el-id="${id}"] a.cw-btn`).evaluateAll((nodes) => nodes.map((node) => ({
  text: node.textContent.trim(), style: /style-(\w+)/.exec(node.className)[1], picked: node.classList.contains('cw-btn-picked'),
})));
const chips = (page) => page.locator('#propBody .btnChip').evaluateAll((nodes) => nodes.map((node) => `${node.textContent}${node.getAttribute('aria-pressed') === 'true' ? '*' : ''}`));

test('changing the style of a text moves its alignment only where it sat at the default', () => withEditor(openEditor(), async ({ page }) => {
  // A centred heading in an ordinary section becomes left-aligned body text, with justify on offer.
  await selectElement(page, 'el-head');
  await field(page, 'variant').selectOption('body');
  assert.equal(await field(page, 'align').inputValue(), 'left');
  assert.deepEqual(await optionValues(page, 'align'), ['left', 'center', 'right', 'justify']);
  assert.match(await classesOf(page, 'el-head'), /variant-body align-left/);
  assert.equal(await page.locator('#textSizeNote').innerText(), 'On a phone, Extra large comes a step closer to Large.');
  await field(page, 'textwidth').focus();
  await undo(page);
  assert.match(await classesOf(page, 'el-head'), /variant-heading align-center/, 'the change of style was one step');

  // A right-aligned heading stays right.
  await selectElement(page, 'el-right');
  await field(page, 'variant').selectOption('body');
  assert.equal(await field(page, 'align').inputValue(), 'right');

  // Justified extra small body text becomes a centred heading of normal size, without Extra small or Justify.
  await selectElement(page, 'el-body');
  assert.equal(await page.locator('#justifyNote').isVisible(), true);
  await field(page, 'variant').selectOption('heading');
  assert.equal(await field(page, 'align').inputValue(), 'center');
  assert.deepEqual(await optionValues(page, 'align'), ['left', 'center', 'right']);
  assert.equal(await page.locator('#justifyNote').isVisible(), false);
  assert.deepEqual(await optionValues(page, 'textsize'), ['small', 'normal', 'large', 'xlarge']);
  assert.equal(await field(page, 'textsize').inputValue(), 'normal');
  assert.match(await page.locator('#textSizeNote').innerText(), /headings shrink/);
  assert.ok((await optionValues(page, 'font')).includes('oswald'), 'headings may use the headings-only fonts');
  assert.match(await field(page, 'font').locator('option[value="oswald"]').innerText(), /Oswald \(headings only\)/);
  assert.match(await page.locator('#propBody .richBox').getAttribute('class'), /rich-heading/, 'the words box takes the new style');

  await page.click('#propBody [data-action="link-style"]');
  assert.equal(await page.locator('#propTitle').innerText(), 'Link');
  assert.match(await page.locator('#propBody').innerText(), /To change where a link goes, click it on the page\./);
  await page.click('#propBody [data-action="link-back"]');
  assert.equal(await page.locator('#propTitle').innerText(), 'Text');
}));

test('a text\'s own font is one step and names the fonts that cannot slant or set body text', async () => {
  const doc = elementsSite();
  doc.site.pages[0].sections[1].rows[2].elements[0].props.font = 'oswald';
  const { page, errors, close } = await openEditor(doc);
  await selectElement(page, 'el-body');
  assert.equal(await field(page, 'font').inputValue(), '');
  assert.equal(await field(page, 'font').locator('option[value="oswald"]').count(), 0, 'body text offers no headings-only font');
  assert.match(await page.locator('#propBody [data-font-wrap]').innerText(), /Oswald is for headings only, so this body text uses the site font\./);
  await field(page, 'font').selectOption('figtree');
  assert.match(await page.locator('#propBody [data-font-wrap]').innerText(), /Site font \(Georgia\)/);
  assert.match(await classesOf(page, 'el-body'), /font-figtree/);
  await undo(page);
  assert.doesNotMatch(await classesOf(page, 'el-body'), /font-figtree/);
  await selectElement(page, 'el-body');
  assert.match(await page.locator('#propBody [data-font-wrap]').innerText(), /Oswald is for headings only/, 'one undo takes the font back');
  assert.deepEqual(errors, []);
  await close();
});

test('removing the first of three buttons hands its place to the second; removing the last picks the new last', () => withEditor(openEditor(), async ({ page }) => {
  await page.click('#canvas [data-el-id="el-btn"] a.cw-btn >> nth=0');
  assert.deepEqual(await chips(page), ['Book*', 'Menu', 'Visit']);
  await page.click('#propBody [data-action="btn-remove"]');
  assert.deepEqual(await canvasButtons(page, 'el-btn'), [
    { text: 'Menu', style: 'secondary', picked: true }, { text: 'Visit', style: 'primary', picked: false },
  ]);
  assert.deepEqual(await chips(page), ['Menu*', 'Visit']);
  assert.equal(await field(page, 'text').inputValue(), 'Menu');
  assert.equal(await field(page, 'linkkind').inputValue(), 'section', 'the link fields show the second button\'s link');
  assert.equal(await page.locator('#propBody [data-action="btn-own-open"]').count(), 1, 'the pill look of the first went with it');

  await undo(page);
  await selectElement(page, 'el-btn');
  await page.click('#propBody .btnChip[data-i="2"]');
  assert.equal((await canvasButtons(page, 'el-btn'))[2].picked, true, 'a chip picks the button on the page too');
  await page.click('#propBody [data-action="btn-remove"]');
  assert.deepEqual((await canvasButtons(page, 'el-btn')).map((each) => each.text), ['Book', 'Menu']);
  assert.deepEqual(await chips(page), ['Book', 'Menu*']);
}));

test('added buttons alternate outline and solid, and the words typed next belong to the adding', () => withEditor(openEditor(), async ({ page }) => {
  await selectElement(page, 'el-one');
  assert.equal(await page.locator('#propBody .btnChip').count(), 0, 'one button needs no chips');
  await page.click('#propBody [data-action="btn-add"]');
  assert.deepEqual(await canvasButtons(page, 'el-one'), [
    { text: 'Call', style: 'primary', picked: false }, { text: 'Click Here', style: 'secondary', picked: true },
  ]);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.field), 'text');
  assert.equal(await page.evaluate(() => getSelection().toString() || document.activeElement.value.slice(document.activeElement.selectionStart, document.activeElement.selectionEnd)), 'Click Here');
  await page.keyboard.type('Order');
  assert.deepEqual(await chips(page), ['Call', 'Order*']);
  assert.equal((await canvasButtons(page, 'el-one'))[1].text, 'Order');
  await page.click('#propBody [data-action="btn-add"]');
  assert.equal((await canvasButtons(page, 'el-one'))[2].style, 'primary');
  assert.equal(await page.locator('#propBody [data-action="btn-add"]').count(), 0);
  assert.match(await page.locator('#propBody').innerText(), /Three buttons is the most one block holds\./);
  await undo(page);
  await undo(page);
  assert.deepEqual((await canvasButtons(page, 'el-one')).map((each) => each.text), ['Call'], 'adding and typing made one step');
}));

test('a button\'s own look opens empty, changes that button only, and matching clears it', () => withEditor(openEditor(), async ({ page }) => {
  await selectElement(page, 'el-one');
  await page.click('#propBody [data-action="btn-own-open"]');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.field), 'ownshape', 'the first list of the block has the focus');
  assert.equal(await page.locator('#btnOwn [data-field="ownoutline"]').count(), 0, 'a solid button has no outline to thicken');
  await field(page, 'ownsize').selectOption('small');
  assert.match(await page.locator('#canvas [data-el-id="el-one"] a.cw-btn').getAttribute('style'), /font-size:\.95rem/);
  await field(page, 'style').selectOption('secondary');
  assert.equal(await page.locator('#btnOwn [data-field="ownoutline"]').count(), 1, 'an outline button offers its thickness');
  await page.click('#propBody [data-action="btn-own-clear"]');
  assert.equal(await page.locator('#canvas [data-el-id="el-one"] a.cw-btn').getAttribute('style'), null);
  assert.equal(await page.locator('#propBody [data-action="btn-own-open"]').count(), 1);
}));

test('the site\'s button shape and size change every button, one step each', () => withEditor(openEditor(), async ({ page }) => {
  await selectElement(page, 'el-one');
  assert.match(await page.locator('#btnShared').innerText(), /A button with a look of its own keeps it\./);
  const radius = () => page.locator('#canvas [data-el-id="el-one"] a.cw-btn').evaluate((node) => getComputedStyle(node).borderTopLeftRadius);
  assert.equal(await radius(), '6px');
  await page.click('#propBody [data-btnshape="square"]');
  assert.equal(await radius(), '0px');
  assert.equal(await page.locator('#propBody [data-btnshape="square"]').getAttribute('aria-pressed'), 'true');
  await field(page, 'btnsize').selectOption('xlarge');
  assert.equal(await page.locator('#canvas [data-el-id="el-one"] a.cw-btn').evaluate((node) => getComputedStyle(node).fontSize), '24px');
  await undo(page);
  await selectElement(page, 'el-one');
  assert.equal(await field(page, 'btnsize').inputValue(), 'normal');
  assert.equal(await radius(), '0px');
  await undo(page);
  assert.equal(await radius(), '6px');
}));

test('a circle hides the shapes and fill style; Original hides the fill style and the focal grid', () => withEditor(openEditor(), async ({ page }) => {
  await selectElement(page, 'el-img');
  assert.equal(await field(page, 'linkkind').inputValue(), 'none');
  assert.equal(await page.locator('#altNote').count(), 0);
  await field(page, 'linkkind').selectOption('phone');
  assert.match(await page.locator('#altNote').innerText(), /screen readers read this description out as the link's name/);
  await field(page, 'linkkind').selectOption('none');
  assert.equal(await page.locator('#altNote').count(), 0);
  const spotGrid = page.locator('#imgSpot .focalGrid');
  assert.equal(await page.locator('#propBody [data-imgshape]').count(), 6);
  assert.equal(await spotGrid.count(), 0, 'an automatic shape trims nothing');
  await page.click('#propBody [data-imgshape="square"]');
  assert.equal(await spotGrid.count(), 1);
  assert.equal(await page.locator('#shapeNote').innerText(), 'This shape holds on every screen, phones too.');
  await field(page, 'fit').selectOption('contain');
  assert.equal(await spotGrid.count(), 0, 'a whole picture needs no focal point');
  await field(page, 'fit').selectOption('cover');
  await page.click('#imgSpot [data-spot="left top"]');
  assert.equal(await page.locator('#imgSpot [data-spot="left top"]').getAttribute('aria-pressed'), 'true');
  assert.match(await page.locator('#canvas [data-el-id="el-img"] img').getAttribute('style'), /left top/);
  await page.click('#propBody [data-imgshape="portrait"]');
  assert.match(await page.locator('#shapeNote').innerText(), /Tall shapes work best in a narrow column\./);
  await page.click('#propBody [data-imgshape="original"]');
  assert.equal(await field(page, 'fit').count(), 0);
  assert.equal(await spotGrid.count(), 0);
  await page.click('#propBody [data-imgcorners="circle"]');
  assert.equal(await page.locator('#propBody [data-imgshape]').count(), 0);
  assert.equal(await field(page, 'fit').count(), 0);
  assert.equal(await page.locator('#propBody [data-action="imgfocal"]').count(), 9, 'a circle with a photo offers its focal grid');
  assert.match(await page.locator('#propBody').innerText(), /A circle trims the photo to a square\. Pick the part that has to stay in view\./);

  await selectElement(page, 'el-empty');
  await page.click('#propBody [data-imgcorners="circle"]');
  assert.equal(await page.locator('#propBody [data-action="imgfocal"]').count(), 0);
  assert.match(await page.locator('#propBody').innerText(), /Once there is a photo, you can pick which part stays\./);
}));

test('Middle halves a full-width block and keeps a narrower one; a card\'s child and a spacer have no place', () => withEditor(openEditor(), async ({ page }) => {
  const style = (id) => page.locator(`#canvas [data-el-id="${id}"]`).getAttribute('style');
  await selectElement(page, 'el-head');
  await field(page, 'blockplace').selectOption('middle');
  assert.match(await style('el-head'), /width:calc\(6 \*/);
  await selectElement(page, 'el-body');
  await field(page, 'blockplace').selectOption('middle');
  assert.match(await style('el-body'), /width:calc\(8 \*/);
  await field(page, 'blockplace').selectOption('right');
  assert.match(await style('el-body'), /span 8 \/ -1/);

  await selectElement(page, 'el-child');
  assert.equal(await page.locator('#propTitle').innerText(), 'Text in a card');
  assert.equal(await field(page, 'blockplace').count(), 0);
  assert.equal(await page.locator('#propBody [data-action="delete-element"]').innerText(), 'Delete this element');
  await selectElement(page, 'el-gap');
  assert.equal(await field(page, 'blockplace').count(), 0);
  await field(page, 'height').selectOption('large');
  assert.match(await classesOf(page, 'el-gap'), /large/);
}));

test('a card sets where its contents sit, its padding and tone, and copies with what it holds', () => withEditor(openEditor(), async ({ page }) => {
  await page.click('#canvas [data-el-id="el-card"]', { position: { x: 3, y: 3 } });
  assert.equal(await page.locator('#propTitle').innerText(), 'Card');
  assert.match(await page.locator('#propBody').innerText(), /2 things inside, stacked\./);
  assert.equal(await page.locator('#propBody .focalGrid.plain [data-spot="left top"]').getAttribute('aria-pressed'), 'true');
  await page.click('#propBody [data-action="place"][data-spot="center bottom"]');
  assert.equal(await page.locator('#propBody [data-spot="center bottom"]').getAttribute('aria-pressed'), 'true');
  await field(page, 'texttone').selectOption('light');
  assert.match(await classesOf(page, 'el-card'), /tone-light/);
  await field(page, 'padding').selectOption('none');
  await field(page, 'radius').selectOption('round');
  await page.click('#propBody [data-action="duplicate"]');
  assert.equal(await page.locator('#canvas .cw-el-card').count(), 2);
  assert.equal(await page.locator('#propTitle').innerText(), 'Card');
  await page.click('#propBody [data-action="delete-element"]');
  assert.equal(await page.locator('#canvas .cw-el-card').count(), 1);
  assert.equal(await page.locator('#propTitle').innerText(), 'Your website');
}));

test('a picture chosen in the panel takes the place of the old one, and its note says how it went', () => withEditor(openEditor(), async ({ page }) => {
  await selectElement(page, 'el-empty');
  assert.equal(await page.locator('#propBody .fileBtn').innerText(), 'Choose a picture');
  const dot = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==', 'base64');
  await field(page, 'imgfile').setInputFiles({ name: 'dot.png', mimeType: 'image/png', buffer: dot });
  await page.locator('#canvas [data-el-id="el-empty"] img').waitFor();
  assert.match(await page.locator('#imgNote').innerText(), /^Added, /);
  assert.equal(await page.locator('#propBody .fileBtn').innerText(), 'Change the picture');
  await field(page, 'imgfile').setInputFiles({ name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('not a picture') });
  await page.waitForFunction(() => document.getElementById('imgNote').textContent.startsWith('That file'));
  assert.equal(await page.locator('#imgNote').innerText(), "That file isn't a picture this browser can read.");
  assert.equal(await page.locator('#canvas [data-el-id="el-empty"] img').count(), 1, 'the old picture stays');
}));
