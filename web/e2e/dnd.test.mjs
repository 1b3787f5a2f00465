// The palette, dragging onto the drop zones and resizing columns, as a person does it in Chromium:
// real pointer moves, so the browser's own HTML drag events and pointer events run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { useBuiltEditor } from './browser.mjs';
import { ChromiumDriver } from './driver/chromium.mjs';
import { canUndo } from './support/panel-controls.mjs';

const editorBrowser = useBuiltEditor();

const text = (id, words, colSpan = 12) => ({ id, type: 'text', colSpan, props: { text: words, variant: 'body' } });
const card = (id, children, colSpan = 12) => ({ id, type: 'card', colSpan, props: { padding: 'medium', children } });
const row = (id, ...elements) => ({ id, elements });
const section = (id, rows, extra = {}) => ({ id, background: { type: 'color', value: '#ffffff' }, padding: 'medium', rows, ...extra });
const footer = (id) => section(id, [row(`row-${id}`, text(`el-${id}`, 'Opening hours'))], { sectionType: 'footer' });
const siteOf = (pages, site = {}) => ({ formatVersion: 2, edition: 2027, site: { settings: { siteName: 'Luna' }, pages, ...site } });
const home = (sections) => ({ id: 'home', name: 'Home', sections });

// Home: three one-element rows, a row of two halves, a card row and a row of four; a page footer.
function mainSite() {
  return siteOf([home([
    section('sec-a', [
      row('r1', text('el-1', 'First')),
      row('r2', text('el-2', 'Second')),
      row('r3', text('el-3', 'Third')),
      row('r-halves', text('el-h1', 'Left half', 6), text('el-h2', 'Right half', 6)),
    ]),
    section('sec-b', [
      row('r-card', card('el-card', [text('el-c1', 'In the card'), text('el-c2', 'Also in it')], 6), text('el-beside', 'Beside the card', 6)),
      row('r-four', ...['q1', 'q2', 'q3', 'q4'].map((id) => text(id, id, 3))),
    ]),
    footer('foot'),
  ])]);
}

// Open the editor on a document, as the program does with a project file given at launch.
async function openEditor(doc = mainSite(), viewport = { width: 1440, height: 900 }) {
  const context = await editorBrowser.browser.newContext({ viewport });
  const errors = [];
  context.on('weberror', (error) => errors.push(error.error().message));
  await context.addInitScript((fileText) => {
    window.LoomwellHost = { launchFileWaiting: true, launchFile: async () => ({ name: 'luna.loomwell', text: fileText }), ready() {} };
  }, JSON.stringify(doc));
  const editor = new ChromiumDriver(context, editorBrowser.server.url + 'index.html');
  await editor.start();
  await editor.page.locator('#canvas [data-section-id]').first().waitFor();
  return { editor, page: editor.page, errors };
}

// The shown page's rows as lists of "id:span", section by section; the footer last.
const layout = (page) => page.evaluate(() => [...document.querySelectorAll('#canvas [data-section-id]')].map((section) => [
  section.dataset.sectionId,
  ...[...section.querySelectorAll(':scope > [data-row-id]')].map((r) => [...r.querySelectorAll(':scope > [data-el-id]')]
    .map((el) => `${el.dataset.elId}:${/span (\d+)/.exec(el.getAttribute('style') ?? '')?.[1] ?? '-'}`).join(' ')),
]));
const selectedIds = (page) => page.locator('#canvas [data-selected="true"]')
  .evaluateAll((nodes) => nodes.map((n) => n.dataset.elId ?? n.dataset.rowId ?? n.dataset.sectionId ?? 'menu'));

test('the palette shows its two groups, items and hint, and the menu bar state word follows the site', async () => {
  const { page, errors } = await openEditor();
  const items = await page.locator('#palette [data-palette]').evaluateAll((nodes) => nodes.map((n) => [
    n.dataset.palette, n.querySelector('.palLabel').textContent, n.getAttribute('role'), n.getAttribute('draggable'), n.title,
  ]));
  const add = 'Click to add it below what is selected, or drag it onto the page';
  assert.deepEqual(items, [
    ['text', 'Text', 'button', 'true', add], ['image', 'Image', 'button', 'true', add], ['button', 'Button', 'button', 'true', add],
    ['spacer', 'Spacer', 'button', 'true', add], ['social', 'Social icons', 'button', 'true', add],
    ['menu', 'Menu bar', 'button', 'true', 'Click to edit the menu bar, or drag it onto the page to switch it on'],
    ['section', 'Section', 'button', 'true', add], ['card', 'Card', 'button', 'true', add],
  ]);
  assert.deepEqual(await page.locator('#palette .palTitle').allInnerTexts(), ['ELEMENTS', 'LAYOUT']);
  assert.equal(await page.locator('#palette .palHint').innerText(),
    'Click an item to add it below what is selected, or drag it onto the page. Click anything on the page to edit it.');
  assert.equal(await page.locator('#palMenuState').innerText(), 'Off');
  // The menu bar item selects the menu bar; it carries data-selected while the bar is selected.
  await page.click('[data-palette="menu"]');
  assert.equal(await page.locator('[data-palette="menu"]').getAttribute('data-selected'), '');
  await page.click('#canvas [data-el-id="el-1"]');
  assert.equal(await page.locator('[data-palette="menu"]').getAttribute('data-selected'), null);
  assert.deepEqual(errors, []);
});

test('clicking Text with nothing selected adds it before a trailing footer, or in a new section before it', async () => {
  const cases = [
    [mainSite(), (rows) => rows.find((s) => s[0] === 'sec-b').length === 4],
    [siteOf([home([footer('foot')])]), (rows) => rows.length === 2 && rows[1][0] === 'foot'],
  ];
  for (const [doc, placed] of cases) {
    const { page } = await openEditor(doc);
    await page.click('[data-palette="text"]');
    const rows = await layout(page);
    assert.ok(placed(rows), JSON.stringify(rows));
    const added = (await selectedIds(page))[0];
    assert.match(added, /^el-/);
    assert.equal(await page.locator(`#canvas [data-el-id="${added}"]`).innerText(), 'Write something here.');
    // Its section is the one right above the footer.
    const sectionOfAdded = await page.locator(`#canvas [data-el-id="${added}"]`).evaluate((n) => n.closest('[data-section-id]').nextElementSibling?.dataset.sectionId);
    assert.equal(sectionOfAdded, 'foot');
    await page.context().close();
  }
});

test('with a card child selected, Button goes into the card after it and Card makes a row below the card\'s row', async () => {
  const { page } = await openEditor();
  await page.click('#canvas [data-el-id="el-c1"]');
  await page.keyboard.press('Tab'); // the focus leaves the canvas; keys on the palette add too
  await page.focus('[data-palette="button"]');
  await page.keyboard.press('Enter');
  const children = () => page.locator('#canvas [data-el-id="el-card"] [data-el-id]').evaluateAll((n) => n.map((x) => x.dataset.elId));
  const afterButton = await children();
  assert.equal(afterButton.length, 3);
  assert.deepEqual([afterButton[0], afterButton[2]], ['el-c1', 'el-c2']);
  await page.click('#canvas [data-el-id="el-c1"]');
  await page.click('[data-palette="card"]');
  const sectionB = (await layout(page)).find((s) => s[0] === 'sec-b');
  assert.equal(sectionB[1], 'el-card:6 el-beside:6');
  assert.match(sectionB[2], /^el-\S+:12$/);
  assert.equal(sectionB[3], 'q1:3 q2:3 q3:3 q4:3');
  assert.deepEqual(await children(), afterButton);
});

test('drops land where they are made', async (t) => {
  const cases = [
    {
      name: 'the only element of the first row, dropped above the third row, lands between the old second and third',
      from: '#canvas [data-el-id="el-1"]', to: '[data-zone-section="sec-a"][data-zone-index="2"]',
      section: 'sec-a', rows: ['el-2:12', 'el-1:12', 'el-3:12', 'el-h1:6 el-h2:6'],
    },
    {
      name: 'moving one of two out of a row leaves the other at 12 columns',
      from: '#canvas [data-el-id="el-h1"]', to: '[data-zone-section="sec-a"][data-zone-index="0"]',
      section: 'sec-a', rows: ['el-h1:12', 'el-1:12', 'el-2:12', 'el-3:12', 'el-h2:12'],
    },
    {
      name: 'an element dropped beside another shares its row in equal widths',
      from: '#canvas [data-el-id="el-2"]', to: '#canvas [data-el-id="el-1"]', at: { x: 0.2, y: 0.5 },
      section: 'sec-a', rows: ['el-2:6 el-1:6', 'el-3:12', 'el-h1:6 el-h2:6'],
    },
    {
      name: 'a row dragged by its handle moves within its section',
      from: '#canvas [data-row-handle="r-halves"]', to: '[data-zone-section="sec-a"][data-zone-index="0"]',
      section: 'sec-a', rows: ['el-h1:6 el-h2:6', 'el-1:12', 'el-2:12', 'el-3:12'],
    },
    {
      name: 'an element dropped into a card joins its children',
      from: '#canvas [data-el-id="el-3"]', to: '[data-zone-card="el-card"][data-zone-index="1"]',
      section: 'sec-b', rows: ['el-card:6 el-beside:6', 'q1:3 q2:3 q3:3 q4:3'],
      check: async (page) => assert.deepEqual(
        await page.locator('#canvas [data-el-id="el-card"] [data-el-id]').evaluateAll((n) => n.map((x) => x.dataset.elId)),
        ['el-c1', 'el-3', 'el-c2']),
    },
  ];
  for (const drop of cases) {
    await t.test(drop.name, async () => {
      const { editor, page, errors } = await openEditor();
      // The handles show on hover only.
      await page.hover(drop.from);
      await editor.drag(drop.from, drop.to, drop.at);
      const shown = (await layout(page)).find((s) => s[0] === drop.section).slice(1);
      assert.deepEqual(shown, drop.rows);
      await drop.check?.(page);
      assert.equal(await page.locator('#canvas .cw-dz').count(), 0, 'the zones are gone after the drop');
      assert.equal(await canUndo(page), true);
      assert.deepEqual(errors, []);
      await page.context().close();
    });
  }
});

test('a row of four shows no side bars and takes no drop beside its elements, not even one of its own', async () => {
  const { editor, page } = await openEditor();
  const before = await layout(page);
  await page.evaluate(() => {
    window.__sides = [];
    document.getElementById('canvas').addEventListener('dragover', () => {
      window.__sides.push(document.querySelector('[data-row-id="r-four"]').classList.contains('dz-sides'));
    });
  });
  await editor.drag('[data-palette="text"]', '#canvas [data-el-id="q2"]', { x: 0.8, y: 0.5 });
  await editor.drag('#canvas [data-el-id="q1"]', '#canvas [data-el-id="q3"]', { x: 0.8, y: 0.5 });
  assert.deepEqual(await layout(page), before);
  assert.equal(await canUndo(page), false);
  const sides = await page.evaluate(() => window.__sides);
  assert.ok(sides.length > 0 && sides.every((on) => on === false));
});

test('a palette Text dropped on a zone or beside an element lands there and is not selected', async () => {
  const { editor, page } = await openEditor();
  await page.click('#canvas [data-el-id="el-3"]');
  await editor.drag('[data-palette="text"]', '[data-zone-section="sec-a"][data-zone-index="1"]');
  await editor.drag('[data-palette="image"]', '#canvas [data-el-id="el-beside"]', { x: 0.8, y: 0.5 });
  const [sectionA, sectionB] = await layout(page);
  assert.match(sectionA[2], /^el-\S+:12$/);
  assert.equal(sectionA[3], 'el-2:12');
  assert.match(sectionB[1], /^el-card:4 el-beside:4 el-\S+:4$/);
  assert.deepEqual(await selectedIds(page), ['el-3']);
  assert.equal(await page.locator(`#canvas [data-el-id="${sectionA[2].split(':')[0]}"]`).innerText(), 'Write something here.');
});

test('sections drop between sections, and the shared footer has no zone after it', async () => {
  const doc = siteOf([home([section('s1', []), section('s2', [])]), { id: 'pg-2', name: 'More', sections: [] }], { footer: footer('shared') });
  const { editor, page } = await openEditor(doc);
  await editor.drag('[data-palette="section"]', '[data-zone-sec-index="1"]');
  const order = async () => (await layout(page)).map((s) => s[0]);
  const afterAdd = await order();
  assert.equal(afterAdd.length, 4);
  assert.deepEqual([afterAdd[0], afterAdd[2], afterAdd[3]], ['s1', 's2', 'shared']);
  await page.hover('#canvas [data-section-id="s2"]');
  await page.evaluate(() => {
    document.getElementById('canvas').addEventListener('dragover', () => {
      window.__zones = [...document.querySelectorAll('[data-zone-sec-index]')].map((z) => z.nextElementSibling?.dataset.sectionId);
    });
  });
  await editor.drag('#canvas [data-sec-handle="s2"]', '[data-zone-sec-index="1"]');
  assert.deepEqual(await order(), ['s1', 's2', afterAdd[1], 'shared']);
  // Four zones: before each of the page's sections and one after the last, which stands before the shared footer.
  assert.deepEqual(await page.evaluate(() => window.__zones), ['s1', afterAdd[1], 's2', 'shared']);
});

test('the Menu bar dropped anywhere switches the bar on and selects it; once on, a drop only selects it', async () => {
  const { editor, page } = await openEditor();
  await page.evaluate(() => scrollTo(0, 300));
  await editor.drag('[data-palette="menu"]', '#canvas [data-el-id="el-3"]');
  assert.equal(await page.locator('#palMenuState').innerText(), 'On');
  assert.deepEqual(await selectedIds(page), ['menu']);
  assert.equal(await page.evaluate(() => scrollY), 0);
  await page.click('#canvas [data-el-id="el-1"]');
  await page.locator('#btnUndo').isEnabled();
  const undoSteps = await page.evaluate(() => document.getElementById('btnUndo').disabled);
  await editor.drag('[data-palette="menu"]', '#canvas [data-el-id="el-2"]');
  assert.deepEqual(await selectedIds(page), ['menu']);
  assert.equal(await page.evaluate(() => document.getElementById('btnUndo').disabled), undoSteps);
  await page.click('#btnUndo');
  assert.equal(await page.locator('#palMenuState').innerText(), 'Off');
});

test('Ctrl+D does nothing on the shared footer and copies a page footer into an ordinary section above it', async () => {
  const shared = siteOf([home([section('s1', [])]), { id: 'pg-2', name: 'More', sections: [] }], { footer: footer('shared') });
  const { page } = await openEditor(shared);
  await page.click('#canvas [data-section-id="shared"]', { position: { x: 20, y: 20 } });
  await page.keyboard.press('Control+d');
  assert.deepEqual((await layout(page)).map((s) => s[0]), ['s1', 'shared']);
  assert.equal(await canUndo(page), false);
  await page.context().close();

  const { page: second } = await openEditor();
  await second.click('#canvas [data-section-id="foot"]', { position: { x: 20, y: 20 } });
  await second.keyboard.press('Control+d');
  const order = (await layout(second)).map((s) => s[0]);
  assert.equal(order.length, 4);
  assert.equal(order[3], 'foot');
  assert.equal(await second.locator(`#canvas [data-section-id="${order[2]}"] .sec-handle`).innerText(), '⋮⋮ section');
  assert.deepEqual(await selectedIds(second), [order[2]]);
});

test('the canvas does not jump when the drop zones appear and vanish', async () => {
  const doc = mainSite();
  const more = ['m1', 'm2', 'm3'].map((id) => section(`sec-${id}`, [row(`r-${id}`, text(`el-${id}`, 'More words'))]));
  doc.site.pages[0].sections.splice(2, 0, ...more);
  const { page } = await openEditor(doc, { width: 1440, height: 600 });
  await page.evaluate(() => scrollTo(0, 420));
  assert.ok(await page.evaluate(() => document.documentElement.scrollHeight - scrollY - innerHeight > 300), 'not scrolled to the end');
  // The element under the pointer as the drag begins, in a section below zones that appear.
  const topOf = () => page.locator('#canvas [data-el-id="el-m2"]').evaluate((n) => n.getBoundingClientRect().top);
  const still = await topOf();
  const source = await page.locator('#canvas [data-el-id="el-m2"]').boundingBox();
  const { mouse } = page;
  await mouse.move(source.x + 30, source.y + 10);
  await mouse.down();
  await mouse.move(source.x + 40, source.y + 16, { steps: 3 });
  await page.locator('#canvas .cw-dz').first().waitFor();
  const whileDragging = await topOf();
  assert.ok(Math.abs(whileDragging - still) <= 3, `while dragging ${whileDragging} against ${still}`);
  // As the drag ends the zones vanish; what stands at the middle of the window stays there.
  await mouse.move(source.x + 60, source.y + 18, { steps: 3 });
  const middle = () => page.evaluate(() => {
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    const row = document.elementFromPoint(canvas.left + canvas.width / 2, innerHeight / 2).closest('[data-row-id]');
    return row && [row.dataset.rowId, row.getBoundingClientRect().top];
  });
  const [rowId, rowTop] = await middle();
  await page.keyboard.press('Escape');
  await mouse.up();
  await page.waitForFunction(() => !document.querySelector('#canvas .cw-dz'));
  const afterwards = await page.locator(`#canvas [data-row-id="${rowId}"]`).evaluate((n) => n.getBoundingClientRect().top);
  assert.ok(Math.abs(afterwards - rowTop) <= 3, `${rowId} afterwards ${afterwards} against ${rowTop}`);
});

test('a resize that ends where it began leaves no undo step and keeps the selection', async () => {
  const { editor, page } = await openEditor();
  await page.click('#canvas [data-el-id="el-h1"]');
  const pitch = await page.locator('#canvas [data-row-id="r-halves"]').evaluate((r) => (r.getBoundingClientRect().width + parseFloat(getComputedStyle(r).columnGap)) / 12);
  // Out by half a column and back again: no width changes.
  const box = await page.locator('[data-resize="el-h1"]').boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width / 2 + pitch * 0.4, box.y + box.height / 2, { steps: 4 });
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2, { steps: 4 });
  await page.mouse.up();
  assert.equal(await canUndo(page), false);
  assert.deepEqual(await selectedIds(page), ['el-h1']);
  // Two pitches right: 8 + 4, one undo step, the element still selected.
  await editor.slide('[data-resize="el-h1"]', pitch * 2, 0);
  assert.equal((await layout(page))[0][4], 'el-h1:8 el-h2:4');
  assert.deepEqual(await selectedIds(page), ['el-h1']);
  await page.click('#btnUndo');
  assert.equal((await layout(page))[0][4], 'el-h1:6 el-h2:6');
  assert.equal(await canUndo(page), false);
});

test('a block placed in the middle resizes in snapped widths, two columns a pitch', async () => {
  const doc = mainSite();
  doc.site.pages[0].sections[0].rows[0].elements[0] = { ...text('el-1', 'Centred', 6), props: { text: 'Centred', blockPlace: 'middle' } };
  const { editor, page } = await openEditor(doc);
  await page.click('#canvas [data-el-id="el-1"]');
  const pitch = await page.locator('#canvas [data-row-id="r1"]').evaluate((r) => (r.getBoundingClientRect().width + parseFloat(getComputedStyle(r).columnGap)) / 12);
  await editor.slide('[data-resize="el-1"]', pitch * 1.2, 0);
  const width = await page.locator('#canvas [data-el-id="el-1"]').getAttribute('style');
  assert.match(width, /calc\(8 \*/);
});
