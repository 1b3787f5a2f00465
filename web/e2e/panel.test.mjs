// The property panel as a person uses it: typing and undo steps, the Colors and Fonts groups,
// the address notes, the section's background and text colour, the page rows and the row panel.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { openEditorWith, useBuiltEditor, withEditor } from './browser.mjs';
import { canUndo, field, undo } from './support/panel-controls.mjs';

const editorBrowser = useBuiltEditor();

const text = (id, words) => ({ id, type: 'text', colSpan: 6, props: { text: words, variant: 'body' } });
const section = (id, rows, extra = {}) => ({ id, background: { type: 'color', value: '#ffffff' }, padding: 'medium', rows, ...extra });

// A one-page site with two sections; the second holds a row of two texts.
function fixtureSite(settings = {}) {
  return {
    formatVersion: 2,
    edition: 2027,
    site: {
      settings: { siteName: 'Luna', description: 'Coffee by the sea.', ...settings },
      pages: [{
        id: 'home',
        name: 'Home',
        sections: [
          section('sec-a', [{ id: 'row-a', elements: [text('el-a', 'Welcome')] }], { sectionType: 'hero' }),
          section('sec-b', [{ id: 'row-b', elements: [text('el-b', 'Left'), text('el-c', 'Right')] }]),
        ],
      }],
    },
  };
}

const openEditor = (doc = fixtureSite()) => openEditorWith(editorBrowser, doc, { ready: '#propBody [data-field="sitename"]' });

const selectSection = (page, id) => page.click(`#canvas [data-section-id="${id}"]`, { position: { x: 10, y: 10 } });

test('typing "Café" into the site name and leaving the field is one undo step', () => withEditor(openEditor(), async ({ page }) => {
  await field(page, 'sitename').click();
  await field(page, 'sitename').fill('');
  await field(page, 'sitename').pressSequentially('Café');
  assert.equal(await page.locator('#propBody [data-summary="website"]').innerText(), 'Café');
  assert.match(await page.locator('.shareTitle').innerText(), /^Café$/);
  await field(page, 'sitedesc').click();
  assert.equal(await canUndo(page), true);
  await undo(page);
  assert.equal(await field(page, 'sitename').inputValue(), 'Luna', 'undo restores the name from before the focus');
  assert.equal(await canUndo(page), false, 'the typing was a single step, and focusing the next field left none');
}));

test('the same palette tile twice is one step, and the current font pair none', () => withEditor(openEditor(), async ({ page }) => {
  await page.click('[data-group="fonts"]');
  assert.equal(await page.locator('#fontFaces').count(), 1, 'the font faces arrive for the lists drawn in their own fonts');
  assert.match(await page.locator('#propBody [data-fontpair="warm"] .fontAa').evaluate((node) => getComputedStyle(node).fontFamily), /^"CW Fraunces"/);
  await page.click('#propBody [data-fontpair="classic"]');
  assert.equal(await canUndo(page), false, 'the current pair changes nothing');
  await page.click('#propBody [data-fontpair="warm"]');
  assert.equal(await page.locator('#propBody [data-summary="fonts"]').innerText(), 'Warm');
  await undo(page);
  await page.click('[data-group="colors"]');
  await page.click('#propBody [data-palette="teal"]');
  await page.click('#propBody [data-palette="teal"]');
  assert.equal(await page.locator('#propBody [data-palette="teal"]').getAttribute('aria-pressed'), 'true');
  assert.equal(await page.locator('#propBody [data-summary="colors"]').innerText(), 'Teal');
  await undo(page);
  assert.equal(await canUndo(page), false, 'one undo took the palette back');
  assert.equal(await page.locator('#propBody [data-summary="colors"]').innerText(), 'Your own colors');
}));

test("the accent field's label follows the button and link colours", async () => {
  const cases = [
    { settings: {}, label: 'Button and link color' },
    { settings: { buttonColor: '#8f3b2d' }, label: 'Link color' },
    { settings: { linkColor: '#1f4e79' }, label: 'Button color' },
    { settings: { buttonColor: '#8f3b2d', linkColor: '#1f4e79' }, label: 'Accent color' },
  ];
  for (const { settings, label } of cases) {
    const { page, close } = await openEditor(fixtureSite(settings));
    await page.click('[data-group="colors"]');
    assert.equal(await page.locator('#propBody [data-accent-label]').innerText(), label, JSON.stringify(settings));
    await close();
  }
});

test('typing an address warns until it has a dotted host, then tells where the pages point', async () => {
  const { page, close } = await openEditor();
  await field(page, 'siteurl').pressSequentially('cafe');
  const note = page.locator('#propBody [data-url-note]');
  assert.match(await note.innerText(), /^That doesn't look like a web address yet\./);
  assert.equal(await note.getAttribute('class'), 'slotNote warn');
  await field(page, 'siteurl').pressSequentially('-luna.com');
  assert.equal(await note.innerText(), 'Your pages will point to https://cafe-luna.com/');
  assert.equal(await note.getAttribute('class'), 'slotNote');
  assert.equal(await page.locator('.shareHost').innerText(), 'CAFE-LUNA.COM');
  await close();
});

// Write a colour into the section's visible colour input as its picker does while open: input events only.
const pickLive = (page, colour) => page.locator('#propBody [data-colour-input="bgcolor"]').evaluate((input, value) => {
  input.focus();
  input.value = value;
  input.dispatchEvent(new Event('input', { bubbles: true }));
}, colour);

test('a dark background turns the text light while the picker is open, unless the tone was chosen by hand', async () => {
  for (const { manual, tone } of [{ manual: false, tone: 'light' }, { manual: true, tone: 'dark' }]) {
    const doc = fixtureSite();
    if (manual) doc.site.pages[0].sections[1].toneManual = true;
    const { page, errors, close } = await openEditor(doc);
    await selectSection(page, 'sec-b');
    await pickLive(page, '#1f2937');
    assert.equal(await field(page, 'texttone').inputValue(), tone, `tone chosen by hand: ${manual}`);
    assert.equal(await page.locator('#canvas [data-section-id="sec-b"]').evaluate((node) => node.classList.contains('tone-light')), tone === 'light');
    assert.equal(await page.locator('#propBody .sw-custom').getAttribute('aria-pressed'), 'true');
    await pickLive(page, '#111111');
    await undo(page);
    assert.equal(await page.locator('#canvas [data-section-id="sec-b"]').evaluate((node) => getComputedStyle(node).backgroundColor), 'rgb(255, 255, 255)',
      'the live colours were one step');
    assert.deepEqual(errors, []);
    await close();
  }
});

test('"Photo" without a photo shows the chooser, the note, the overlay and its strength, but no focal grid', async () => {
  const { page, close } = await openEditor();
  await selectSection(page, 'sec-b');
  await field(page, 'bgtype').selectOption('image');
  const body = page.locator('#propBody');
  assert.equal(await body.locator('[data-field="bgfile"]').count(), 1);
  assert.equal(await body.locator('[data-bg-note]').innerText(), 'Choose a photo for this section.');
  assert.equal(await body.locator('[data-chooser="ovcolor"] .sw').count(), 2 + 7 + 1);
  assert.equal(await field(page, 'ovstrength').inputValue(), '45');
  assert.equal(await body.locator('.focalGrid').count(), 0);
  assert.equal(await page.locator('#canvas [data-section-id="sec-b"]').evaluate((node) => getComputedStyle(node).backgroundColor), 'rgb(255, 255, 255)');
  await field(page, 'ovstrength').fill('80');
  assert.equal(await body.locator('.ovPct').innerText(), '80%');
  await close();
});

test('the overlay chooser: the current swatch does nothing, a custom colour picked live is one step', async () => {
  const doc = fixtureSite();
  doc.site.pages[0].sections[1].background = { type: 'image', value: '#ffffff', image: '' };
  const { page, errors, close } = await openEditor(doc);
  await selectSection(page, 'sec-b');
  await page.click('#propBody [data-ovcolor="dark"]');
  assert.equal(await canUndo(page), false, 'the overlay was dark already');
  await page.click('#propBody [data-custom-colour="ovcolor"]');
  await page.locator('#propBody [data-colour-input="ovcolor"]').evaluate((input) => {
    for (const value of ['#336699', '#aa3366']) {
      input.value = value;
      input.dispatchEvent(new Event('input', { bubbles: true }));
    }
    input.dispatchEvent(new Event('change', { bubbles: true }));
  });
  const custom = page.locator('#propBody [data-custom-colour="ovcolor"]');
  assert.equal(await custom.getAttribute('aria-pressed'), 'true');
  assert.match(await custom.getAttribute('style'), /--sw:#aa3366/);
  assert.match(await page.locator('#propBody').innerText(), /This color tints the photo\./);
  await undo(page);
  assert.equal(await canUndo(page), false, 'both live colours were one step');
  await selectSection(page, 'sec-b');
  assert.equal(await page.locator('#propBody [data-ovcolor="dark"]').getAttribute('aria-pressed'), 'true');
  assert.deepEqual(errors, []);
  await close();
});

test('the section panel moves, copies and deletes its section', () => withEditor(openEditor(), async ({ page }) => {
  const order = () => page.locator('#canvas [data-section-id]').evaluateAll((nodes) => nodes.map((node) => node.dataset.sectionId));
  await selectSection(page, 'sec-b');
  assert.equal(await page.locator('#propBody [data-action="section-down"]').isDisabled(), true);
  await page.click('#propBody [data-action="section-up"]');
  assert.deepEqual(await order(), ['sec-b', 'sec-a']);
  await page.click('#propBody [data-action="copy-section"]');
  assert.equal((await order()).length, 3);
  await page.click('#propBody [data-action="delete-section"]');
  assert.deepEqual(await order(), ['sec-b', 'sec-a']);
  assert.equal(await page.locator('#propTitle').innerText(), 'Your website');
}));

test('the Pages group adds a page, renames it as typed and moves it with the place field', () => withEditor(openEditor(), async ({ page }) => {
  await page.click('[data-group="pages"]');
  await page.click('#propBody [data-action="add-page"]');
  await page.keyboard.type('Menu');
  assert.deepEqual(await page.locator('.pTab').allInnerTexts(), ['Home', 'Menu']);
  assert.equal(await page.locator('#propBody .pageRow').nth(1).locator('.fileName').innerText(), 'menu.html');
  await page.click('#propBody [data-action="add-page"]');
  await page.keyboard.type('Prices');
  await page.locator('#propBody .pageRow').nth(2).locator('[data-field="pageplace"]').fill('1');
  await page.locator('#propBody .pageRow').nth(2).locator('[data-field="pageplace"]').press('Enter');
  assert.deepEqual(await page.locator('.pTab').allInnerTexts(), ['Home', 'Prices', 'Menu']);
  assert.equal(await page.locator('#propBody [data-summary="pages"]').innerText(), '3 pages');
}));

// A site whose menu bar links to a section of its one page.
function menuSite() {
  const doc = fixtureSite({ nav: { enabled: true } });
  doc.site.pages[0].sections[1].inNav = true;
  return doc;
}

// Press "+ Add page" in the Pages group; its note tells that the menu bar now links to the pages.
async function addPageFromGroup(page) {
  await page.click('[data-group="pages"]');
  await page.click('#propBody [data-action="add-page"]');
  assert.match(await page.locator('#propBody [data-pages-notes]').innerText(), /Your menu bar now links to your pages/);
}

test('deleting the second page asks first, then tells that the menu links to the sections again', () => withEditor(openEditor(menuSite()), async ({ page }) => {
  await addPageFromGroup(page);
  await page.keyboard.type('Menu');
  await page.click('#propBody .pageRow >> nth=1 >> [data-action="delete-page"]');
  await page.click('#pageDeleteOk');
  assert.deepEqual(await page.locator('.pTab').allInnerTexts(), ['Home']);
  assert.equal(await page.locator('#propBody [data-pages-notes]').innerText(),
    'Your menu bar links to your sections again, as it did before you added pages.');
}));

test('the notes of "Add page" go with its undo and do not come back with its redo', () => withEditor(openEditor(menuSite()), async ({ page }) => {
  await addPageFromGroup(page);
  await undo(page);
  assert.deepEqual(await page.locator('.pTab').allInnerTexts(), ['Home']);
  assert.equal(await page.locator('#propBody [data-pages-notes]').count(), 0, 'undo back to one page leaves no note of the adding');
  await page.click('#btnRedo');
  assert.deepEqual(await page.locator('.pTab').allInnerTexts(), ['Home', 'New page']);
  assert.equal(await page.locator('#propBody [data-pages-notes]').count(), 0, 'redo shows the pages, not a report of an operation just made');
}));

test('the row panel lines the row up and deletes it', async () => {
  const { page, close } = await openEditor();
  await page.hover('#canvas [data-row-id="row-b"]');
  await page.click('[data-row-handle="row-b"]');
  assert.match(await page.locator('#propBody').innerText(), /Equal height makes everything in this row as tall as the tallest/);
  await field(page, 'rowalign').selectOption('equal');
  assert.equal(await page.locator('#canvas [data-row-id="row-b"]').evaluate((node) => node.classList.contains('v-equal')), true);
  await page.click('#propBody [data-action="delete-row"]');
  assert.equal(await page.locator('#canvas [data-row-id="row-b"]').count(), 0);
  await close();
});

test('words from a crafted file show as written in every panel and run nothing', async () => {
  const hostile = '"><img src=x onerror="window.__ran=1">';
  const doc = fixtureSite({ siteName: hostile, description: hostile, siteUrl: hostile });
  doc.site.pages.push({ id: 'pg-2', name: hostile, description: hostile, sections: [] });
  const [, second] = doc.site.pages[0].sections;
  second.navLabel = hostile;
  second.background = { type: 'image', image: `data:image/png;base64,x" onerror="window.__ran=1`, overlay: { color: hostile } };
  const { page, errors, close } = await openEditor(doc);
  for (const key of ['pages', 'fonts', 'colors']) await page.click(`[data-group="${key}"]`);
  assert.equal(await field(page, 'sitename').inputValue(), hostile);
  assert.equal(await page.locator('.shareTitle').innerText(), hostile);
  assert.equal(await page.locator('#propBody .pageRow').nth(1).locator('[data-field="pagename"]').inputValue(), hostile);
  await selectSection(page, 'sec-b');
  assert.equal(await field(page, 'sectionname').inputValue(), hostile);
  assert.equal(await page.locator('#propBody .focalGrid img').count(), 1);
  assert.equal(await page.locator('#propBody img[onerror]').count(), 0);
  assert.equal(await page.evaluate(() => window.__ran), undefined);
  assert.deepEqual(errors, []);
  await close();
});
