// The rich text box and its tool bar as a person uses them: selecting words and pressing the
// buttons, the word colours, Enter, paste, and adding a link through the link dialog. The box is
// put into a panel body of its own with the editor's message and link dialogs from index.html.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { useModulePage } from './support/module-page.mjs';
import { selectWords } from './support/select-words.mjs';

const harness = useModulePage();
const indexHtml = readFileSync(new URL('../index.html', import.meta.url), 'utf8');
const dialogs = ['msgDialog', 'linkDialog'].map((id) => indexHtml.match(new RegExp(`<dialog id="${id}"[\\s\\S]*?</dialog>`))[0]).join('');

const text = (id, words, variant = 'body') => ({ id, type: 'text', colSpan: 12, props: { text: words, variant } });
const site = (elements) => ({
  formatVersion: 2, edition: 2027,
  site: { settings: {}, pages: [
    { id: 'home', name: 'Home', sections: [{ id: 'sec-a', rows: [{ id: 'row-a', elements }] }] },
    { id: 'pg-about', name: 'About', sections: [{ id: 'sec-contact', navLabel: 'Contact', rows: [] }] },
  ] },
});

// Open the rich text box of a text element in a fresh panel body; the page and its modules load once.
let shared = null;
async function openBox(element) {
  shared ??= await harness.open('');
  await shared.evaluate(async ({ doc, dialogs }) => {
    const { state, connectView } = await window.modules('editor/state.js');
    const { richBoxMarkup, setUpRichText } = await window.modules('editor/ui/rich-bar.js');
    const { setUpLinkDialog } = await window.modules('editor/ui/link-dialog.js');
    const { listenToPanel } = await window.modules('editor/ui/panel/framework.js');
    (await window.modules('editor/project/history.js')).clearHistory();
    const id = doc.site.pages[0].sections[0].rows[0].elements[0].id;
    Object.assign(state, { doc, pageId: 'home', selection: { kind: 'element', id }, openStep: false });
    document.body.innerHTML = `<div id="propBody"></div>${dialogs}`;
    const body = document.getElementById('propBody');
    const rebuild = () => { body.innerHTML = richBoxMarkup(state.doc, state.doc.site.pages[0].sections[0].rows[0].elements[0]); };
    connectView({ rebuildPanel: rebuild });
    listenToPanel(body);
    if (!window.richReady) {
      setUpRichText();
      document.addEventListener('paste', (await window.modules('editor/ui/plain-paste.js')).pastePlainText);
      window.richReady = true;
    }
    setUpLinkDialog();
    rebuild();
    window.stored = () => state.doc.site.pages[0].sections[0].rows[0].elements[0].props.text;
  }, { doc: site([element]), dialogs });
  return shared;
}

const stored = (page) => page.evaluate(() => window.stored());

test('pasting formatted or hostile HTML into the box brings plain words only', async () => {
  const page = await openBox(text('el-t', 'Open daily'));
  await page.click('.richBox');
  await page.keyboard.press('End');
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData('text/html', '<b style="color:red">from 8</b><script>window.__ran = 1</script><img src=x onerror="window.__ran = 2"><a href="javascript:alert(1)">x</a>');
    data.setData('text/plain', ' from 8');
    document.querySelector('.richBox').dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  });
  assert.equal(await stored(page), 'Open daily from 8');
  assert.equal(await page.evaluate(() => window.__ran ?? null), null);
});

test('a list button on a heading says lists are for body text and changes nothing; on body text it makes a list', async () => {
  const page = await openBox(text('el-h', 'Fresh bread', 'heading'));
  await selectWords(page, '.richBox', 'bread');
  await page.click('[data-rich="bullets"]');
  assert.equal(await page.textContent('#msgTitle'), 'Lists are for body text');
  assert.equal(await page.textContent('#msgBody'), 'A heading holds no list. Set the Style to Body text, then press the list button again.');
  assert.equal(await stored(page), 'Fresh bread');
  await page.click('#msgOk');

  await openBox(text('el-t', 'Cakes'));
  await selectWords(page, '.richBox', 'Cakes');
  await page.click('[data-rich="numbers"]');
  assert.equal(await stored(page), '<ol><li>Cakes</li></ol>');
  assert.equal(await page.evaluate(() => document.querySelector('[data-rich="numbers"]').classList.contains('on')), true);
});

test('bold and Enter: a button press stores bold words; Enter is a line break outside a list and a new item inside one', async () => {
  const page = await openBox(text('el-t', 'Warm bread'));
  await selectWords(page, '.richBox', 'Warm');
  await page.click('[data-rich="bold"]');
  assert.equal(await stored(page), '<strong>Warm</strong> bread');
  assert.equal(await page.evaluate(() => document.querySelector('[data-rich="bold"]').classList.contains('on')), true);
  await page.keyboard.press('End');
  await page.keyboard.press('Enter');
  await page.keyboard.type('Cakes');
  assert.equal(await stored(page), '<strong>Warm</strong> bread<br>Cakes');

  await openBox(text('el-t', '<ul><li>One</li></ul>'));
  await page.click('.richBox li');
  await page.keyboard.press('End');
  await page.keyboard.press('Enter');
  await page.keyboard.type('Two');
  assert.equal(await stored(page), '<ul><li>One</li><li>Two</li></ul>');
});

test('removing the colour from part of a coloured phrase leaves the rest coloured and no empty span', async () => {
  const page = await openBox(text('el-t', '<span style="color:#8f3b2d">warm fresh bread</span>'));
  await selectWords(page, '.richBox', 'fresh');
  await page.click('[data-rich="color"]');
  assert.equal(await page.isVisible('#wordColorPop'), true);
  await page.click('[data-wordcolor="none"]');
  assert.equal(await page.isVisible('#wordColorPop'), false);
  assert.equal(await stored(page), '<span style="color:#8f3b2d">warm </span>fresh<span style="color:#8f3b2d"> bread</span>');
  assert.doesNotMatch(await page.innerHTML('.richBox'), /<span>|<font>|fe01fe/i);

  await selectWords(page, '.richBox', 'fresh');
  await page.click('[data-rich="color"]');
  await page.click('[data-wordcolor="#b3541e"]');
  assert.match(await stored(page), /fresh/);
  assert.match(await stored(page), /<span style="color:#b3541e">fresh<\/span>/);
});

test('the A asks for words first; Link over words partly inside another link makes one new link', async () => {
  const page = await openBox(text('el-t', 'Call <a href="tel:+3612345678">us now</a>'));
  await page.click('.richBox');
  await page.click('[data-rich="color"]');
  assert.equal(await page.textContent('#msgTitle'), 'Select some words first');
  await page.click('#msgOk');

  await selectWords(page, '.richBox', 'Call us');
  await page.click('[data-rich="link"]');
  assert.equal(await page.textContent('#linkTitle'), 'Add a link');
  assert.equal(await page.textContent('#linkApply'), 'Add Link');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'linkInput');
  await page.keyboard.type('example.com');
  await page.click('#linkApply');
  assert.equal(await stored(page), '<a href="https://example.com">Call us</a><a href="tel:+3612345678"> now</a>');

  // A place from the lists is used as it stands.
  await selectWords(page, '.richBox', 'now');
  await page.click('[data-rich="link"]');
  await page.selectOption('#linkPage', 'pg-about');
  await page.selectOption('#linkPlace', '#sec-contact');
  await page.click('#linkApply');
  assert.equal(await stored(page), '<a href="https://example.com">Call us</a><a href="tel:+3612345678"> </a><a href="#sec-contact">now</a>');
});
