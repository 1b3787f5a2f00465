// The editor's frame as a person uses it: the page drawn on the canvas, what a click selects,
// double clicks, the Delete and copy keys, the page tabs and the theme.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useBuiltEditor } from './browser.mjs';

const editorBrowser = useBuiltEditor();

const text = (id, words, props = {}) => ({ id, type: 'text', colSpan: 12, props: { text: words, variant: 'body', ...props } });
const section = (id, rows, extra = {}) => ({ id, background: { type: 'color', value: '#ffffff' }, padding: 'medium', rows, ...extra });

// A small site with something of every kind a click can select.
function fixtureSite(pageNames = ['Home']) {
  return {
    formatVersion: 2,
    edition: 2027,
    site: {
      settings: { siteName: 'Luna', nav: { enabled: true }, social: { instagram: '@luna' }, socialBottom: true },
      pages: pageNames.map((name, n) => ({
        id: n === 0 ? 'home' : `pg-${n}`,
        name,
        sections: n > 0 ? [section(`sec-p${n}`, [{ id: `row-p${n}`, elements: [text(`el-p${n}`, `Words of ${name}`)] }])] : [
          section('sec-a', [
            { id: 'row-a', elements: [text('el-words', '<p>Read <a href="https://example.com/a">our story</a> today.</p>')] },
            {
              id: 'row-b',
              elements: [
                { id: 'el-card', type: 'card', colSpan: 6, props: { padding: 'medium', children: [text('el-child', 'Inside the card')] } },
                { id: 'el-note', type: 'text', colSpan: 6, props: { text: 'Beside the card' } },
              ],
            },
          ], { sectionType: 'hero', navLabel: 'Welcome' }),
          section('sec-b', [{ id: 'row-c', elements: [text('el-more', 'More words')] }]),
        ],
      })),
    },
  };
}

// Open the editor as the program does with a project file given at launch; the host is a stand-in.
async function openEditor({ doc = fixtureSite(), init, viewport } = {}) {
  const context = await editorBrowser.browser.newContext({ viewport: viewport ?? { width: 1440, height: 900 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  if (init) await init(page);
  await page.addInitScript((fileText) => {
    window.LoomwellHost = { launchFile: async () => ({ name: 'luna.loomwell', text: fileText }), ready() {} };
  }, JSON.stringify(doc));
  await page.goto(editorBrowser.server.url + 'index.html');
  await page.locator('#canvas [data-section-id]').first().waitFor();
  return { page, errors, close: () => context.close() };
}

const title = (page) => page.locator('#propTitle').innerText();
const selected = (page) => page.locator('#canvas [data-selected="true"]')
  .evaluateAll((nodes) => nodes.map((node) => node.dataset.elId ?? node.dataset.rowId ?? node.dataset.sectionId ?? (node.hasAttribute('data-menu-bar') ? 'menu' : 'social')));

test('the built editor opens in a browser without the host, on the starter page drawn for editing', async () => {
  const page = await editorBrowser.browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(editorBrowser.server.url + 'index.html');
  assert.equal(await page.title(), 'Loomwell 2027');
  assert.match(await page.locator('#canvas').innerText(), /Café Luna/);
  assert.equal(await page.locator('#canvas').getAttribute('class'), 'cw-site editing');
  assert.equal(await title(page), 'Your website');
  assert.match(await page.locator('#propBody').innerText(), /^These apply to your whole website\. Click anything on the page to edit that instead\./);
  assert.deepEqual(await page.locator('.pTab').allInnerTexts(), ['Home']);
  assert.equal(await page.locator('.pTab').getAttribute('aria-selected'), 'true');
  assert.equal(await page.locator('#siteCss').count(), 1);
  assert.ok(await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--tbh').trim() !== ''));
  assert.deepEqual(errors, []);
  await page.close();
});

test('the site fonts reach the canvas; their faces are loaded only once a site uses one', async () => {
  const plain = await openEditor();
  assert.equal(await plain.page.locator('#fontFaces').count(), 0);
  await plain.close();
  const doc = fixtureSite();
  doc.site.settings.fonts = { heading: 'cinzel', body: 'inter' };
  const { page, errors, close } = await openEditor({ doc });
  assert.match(await page.locator('#fontFaces').evaluate((style) => style.textContent.slice(0, 300)), /font-family:"CW /);
  assert.match(await page.locator('#canvas').evaluate((canvas) => getComputedStyle(canvas).fontFamily), /^"CW Inter"/);
  assert.match(await page.locator('#toolbar').evaluate((bar) => getComputedStyle(bar).fontFamily), /Segoe UI/, 'the editor keeps its own font');
  assert.deepEqual(errors, []);
  await close();
});

test('a click selects what lies under the pointer, and the panel title says what it is', async () => {
  const { page, errors, close } = await openEditor();
  const cases = [
    { what: 'a text', click: () => page.click('[data-el-id="el-note"]'), title: 'Text', selected: ['el-note'] },
    { what: "a card's child, not its card", click: () => page.click('[data-el-id="el-child"]'), title: 'Text in a card', selected: ['el-child'] },
    { what: 'the card around it', click: () => page.click('[data-el-id="el-card"]', { position: { x: 8, y: 8 } }), title: 'Card', selected: ['el-card'] },
    {
      what: 'a row by its handle',
      click: async () => { await page.hover('[data-row-id="row-b"]'); await page.click('[data-row-handle="row-b"]'); },
      title: 'Row', selected: ['row-b'],
    },
    { what: 'a section', click: () => page.click('[data-section-id="sec-b"]', { position: { x: 10, y: 10 } }), title: 'Section', selected: ['sec-b'] },
    { what: 'a named hero section', click: () => page.click('[data-section-id="sec-a"]', { position: { x: 10, y: 10 } }), title: 'Welcome (Hero)', selected: ['sec-a'] },
    { what: 'the menu bar', click: () => page.click('[data-menu-bar]', { position: { x: 5, y: 5 } }), title: 'Menu bar', selected: ['menu'] },
    { what: 'the bottom icons', click: () => page.click('[data-bottom-social] a'), title: 'Social icons at the bottom', selected: ['social'] },
    { what: 'the grey beside the page', click: () => page.click('#canvasWrap', { position: { x: 4, y: 300 } }), title: 'Your website', selected: [] },
  ];
  for (const { what, click, title: expected, selected: marked } of cases) {
    await click();
    assert.equal(await title(page), expected, what);
    assert.deepEqual(await selected(page), marked, what);
  }
  assert.equal(page.url(), editorBrowser.server.url + 'index.html', 'no link navigated');
  assert.deepEqual(errors, []);
  await close();
});

test("a hovered card child is outlined and its card is not; a selection's outline stays", async () => {
  const { page, errors, close } = await openEditor();
  const outline = (id) => page.locator(`[data-el-id="${id}"]`).evaluate((node) => {
    const look = getComputedStyle(node);
    return look.outlineStyle === 'none' ? 'none' : `${look.outlineStyle} ${look.outlineWidth}`;
  });
  await page.hover('[data-el-id="el-card"]', { position: { x: 4, y: 4 } });
  assert.equal(await outline('el-card'), 'dashed 1px');
  await page.hover('[data-el-id="el-child"]');
  assert.equal(await outline('el-child'), 'dashed 1px');
  assert.equal(await outline('el-card'), 'none');
  await page.click('[data-el-id="el-card"]', { position: { x: 4, y: 4 } });
  await page.hover('[data-el-id="el-child"]');
  assert.equal(await outline('el-card'), 'solid 2px');
  assert.deepEqual(errors, []);
  await close();
});

test('a click on a link in a text selects the text and that link, without going anywhere', async () => {
  const { page, errors, close } = await openEditor();
  await page.click('#canvas a[href="https://example.com/a"]');
  assert.equal(await title(page), 'Link');
  assert.deepEqual(await selected(page), ['el-words']);
  assert.equal(await page.locator('#canvas [data-selected-link]').innerText(), 'our story');
  assert.equal(page.url(), editorBrowser.server.url + 'index.html');
  await page.click('[data-el-id="el-note"]');
  assert.equal(await page.locator('#canvas [data-selected-link]').count(), 0);
  assert.deepEqual(errors, []);
  await close();
});

test('two clicks on a text less than 400 ms apart are a double click', async () => {
  const { page, errors, close } = await openEditor({
    init: (p) => p.clock.install({ time: new Date('2027-03-01T09:00:00Z') }),
  });
  await page.clock.pauseAt(new Date('2027-03-01T09:01:00Z'));
  const link = page.locator('#canvas a[href="https://example.com/a"]');
  // The second click of a double click picks no link, so the panel stays on the text.
  const cases = [{ gap: 399, title: 'Text' }, { gap: 401, title: 'Link' }];
  for (const { gap, title: expected } of cases) {
    await page.clock.runFor(1000);
    await link.click();
    assert.equal(await title(page), 'Link', `first click (${gap} ms)`);
    await page.clock.runFor(gap);
    await link.click();
    assert.equal(await title(page), expected, `second click ${gap} ms later`);
  }
  assert.deepEqual(errors, []);
  await close();
});

test('Delete removes a selected element and nothing else; a panel field keeps its own keys', async () => {
  const { page, errors, close } = await openEditor();
  const count = (selector) => page.locator(`#canvas ${selector}`).count();

  await page.click('[data-section-id="sec-b"]', { position: { x: 10, y: 10 } });
  await page.keyboard.press('Delete');
  await page.keyboard.press('Backspace');
  assert.equal(await count('[data-section-id="sec-b"]'), 1, 'a selected section stays');
  assert.equal(await title(page), 'Section');

  await page.hover('[data-row-id="row-c"]');
  await page.click('[data-row-handle="row-c"]');
  await page.keyboard.press('Delete');
  assert.equal(await count('[data-row-id="row-c"]'), 1, 'a selected row stays');

  await page.click('[data-el-id="el-note"]');
  await page.evaluate(() => {
    const field = document.createElement('input');
    field.id = 'someField';
    field.value = 'Luna';
    document.getElementById('propBody').append(field);
  });
  await page.click('#someField');
  await page.keyboard.press('End');
  await page.keyboard.press('Backspace');
  assert.equal(await page.inputValue('#someField'), 'Lun', 'Backspace typed in the field');
  assert.equal(await count('[data-el-id="el-note"]'), 1, 'the element is still there');

  await page.click('[data-el-id="el-note"]');
  await page.keyboard.press('Backspace');
  assert.equal(await count('[data-el-id="el-note"]'), 0, 'Backspace deleted the selected element');
  assert.equal(await title(page), 'Your website');
  assert.deepEqual(errors, []);
  await close();
});

test('Ctrl+D copies a selected element or section and selects the copy', async () => {
  const { page, errors, close } = await openEditor();
  const count = (selector) => page.locator(`#canvas ${selector}`).count();
  await page.click('[data-el-id="el-more"]');
  await page.keyboard.press('Control+d');
  assert.equal(await page.locator('#canvas [data-el-id]', { hasText: 'More words' }).count(), 2);
  assert.equal(await title(page), 'Text');
  assert.notDeepEqual(await selected(page), ['el-more']);

  await page.click('[data-section-id="sec-b"]', { position: { x: 10, y: 10 } });
  const sections = await count('[data-section-id]');
  await page.keyboard.press('Control+d');
  assert.equal(await count('[data-section-id]'), sections + 1);
  assert.equal(await title(page), 'Section');
  assert.deepEqual(errors, []);
  await close();
});

test('page tabs show names cut to 20 characters, and a tab shows its page', async () => {
  const names = ['Home', 'Opening Hours and Prices for 2027', 'Exactly twenty chars', 'Twenty-nine characters long!!', '   '];
  const { page, errors, close } = await openEditor({ doc: fixtureSite(names) });
  assert.deepEqual(await page.locator('.pTab').allInnerTexts(),
    ['Home', 'Opening Hours and P…', 'Exactly twenty chars', 'Twenty-nine charact…', 'Untitled page']);
  assert.equal(await page.locator('.pTab').nth(1).getAttribute('title'), 'Opening Hours and Prices for 2027');

  await page.click('[data-el-id="el-note"]');
  await page.click('.pTab[data-page-tab="pg-2"]');
  assert.equal(await page.locator('.pTab[aria-selected="true"]').getAttribute('data-page-tab'), 'pg-2');
  assert.match(await page.locator('#canvas').innerText(), /Words of Exactly twenty chars/);
  assert.equal(await title(page), 'Your website');

  await page.click('#ptAdd');
  assert.equal(await page.locator('.pTab').count(), 6);
  assert.equal(await page.locator('.pTab[aria-selected="true"]').innerText(), 'New page');
  assert.deepEqual(errors, []);
  await close();
});

test('the tab strip scrolls with its arrows when the tabs do not fit', async () => {
  const names = Array.from({ length: 14 }, (_, n) => (n === 0 ? 'Home' : `Our lovely page ${n}`));
  const { page, errors, close } = await openEditor({ doc: fixtureSite(names), viewport: { width: 1024, height: 768 } });
  const scrolled = () => page.locator('#ptScroll').evaluate((strip) => strip.scrollLeft);
  assert.equal(await page.locator('#ptPrev').isHidden(), true);
  assert.equal(await page.locator('#ptNext').isVisible(), true);
  await page.click('#ptNext');
  await page.waitForFunction(() => document.getElementById('ptScroll').scrollLeft > 0);
  assert.equal(await page.locator('#ptPrev').isVisible(), true);

  await page.click('.pTab >> nth=-1');
  const shown = await page.locator('.pTab >> nth=-1').evaluate((tab) => {
    const strip = tab.parentElement.getBoundingClientRect();
    return tab.getBoundingClientRect().right <= strip.right;
  });
  assert.ok(shown, 'the current tab is scrolled into view');
  assert.equal(await page.locator('#ptNext').isHidden(), true);
  assert.ok(await scrolled() > 0);
  assert.deepEqual(errors, []);
  await close();
});

test('Preview hides the editing frame, offers the widths and the pages, and goes back', async () => {
  const { page, errors, close } = await openEditor({ doc: fixtureSite(['Home', 'Prices']) });
  const bodyClasses = () => page.evaluate(() => document.body.className);
  await page.click('[data-el-id="el-note"]');
  await page.click('#btnPreview');
  assert.equal(await bodyClasses(), 'preview');
  assert.equal(await page.locator('#btnPreview').innerText(), 'Back to Editing');
  assert.equal(await title(page), 'Your website', 'previewing selects nothing');
  for (const hidden of ['#canvas', '#palette', '#propPanel', '#pageTabs', '#btnHelp']) {
    assert.equal(await page.locator(hidden).isHidden(), true, hidden);
  }
  assert.equal(await page.locator('#previewFrame').isVisible(), true);
  assert.deepEqual(await page.locator('#previewPage option').allInnerTexts(), ['Home', 'Prices']);

  await page.click('#btnWidthPhone');
  assert.equal(await bodyClasses(), 'preview phonePreview');
  await page.selectOption('#previewPage', 'pg-1');
  assert.equal(await page.locator('.pTab[aria-selected="true"]').getAttribute('data-page-tab'), 'pg-1');

  await page.click('#btnPreview');
  assert.equal(await bodyClasses(), '');
  assert.equal(await page.locator('#btnPreview').innerText(), 'Preview');
  assert.equal(await page.locator('#canvas').isVisible(), true);
  assert.equal(await page.locator('#canvas').getAttribute('class'), 'cw-site editing');
  assert.deepEqual(errors, []);
  await close();
});

test('the editor opens dark; a light choice survives a reload', async () => {
  const page = await editorBrowser.browser.newPage();
  await page.goto(editorBrowser.server.url + 'index.html');
  const theme = () => page.evaluate(() => document.documentElement.dataset.theme);
  assert.equal(await theme(), 'dark');
  assert.equal(await page.locator('#btnTheme').getAttribute('title'), 'Switch to the light theme');
  // Start-up without a stored choice shows the start gallery over the toolbar.
  await page.click('#galleryClose');
  await page.click('#btnTheme');
  assert.equal(await theme(), 'light');
  assert.equal(await page.locator('#btnTheme').getAttribute('aria-label'), 'Switch to the dark theme');
  await page.reload();
  assert.equal(await theme(), 'light');
  assert.equal(await page.locator('#btnTheme').getAttribute('title'), 'Switch to the dark theme');
  await page.close();
});
