// Exported websites as visitors meet them in a browser, whatever the person typed: the five
// templates, the blank document and a rich site with words no line can hold, each page at a
// small phone, a phone and a desktop width.
import '../test/support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { TEMPLATES } from '../document/templates/table.js';
import { makeBlankDocument, makeTemplateDocument } from '../editor/project/templates.js';
import { richSite } from '../test/rich-site.js';
import { useExportedSites } from './browser.mjs';

const axeScript = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const shots = process.env.LOOMWELL_SHOTS;
const WIDTHS = [320, 390, 1280];
const sites = {
  ...Object.fromEntries(TEMPLATES.map(({ key }) => [key, makeTemplateDocument(key)])),
  blank: makeBlankDocument(),
  rich: richSite(),
};

const exported = useExportedSites(sites, { credit: true });

const pagesOf = (name) => exported.files[name].filter((file) => file.name.endsWith('.html')).map((file) => `${name}/${file.name}`);

// What one page shows at one width: its sideways scroll, what sticks out of the window on either
// side (cut off where nothing scrolls), the editor's drop hint, and axe's violations.
async function visit(tab, width) {
  await tab.setViewportSize({ width, height: 800 });
  return tab.evaluate(async () => {
    const outside = (box) => box.width > 0 && (box.right > innerWidth + 0.5 || box.left < -0.5);
    const wide = [...document.querySelectorAll('body *')].filter((el) => outside(el.getBoundingClientRect()))
      .map((el) => `${el.tagName.toLowerCase()}.${[...el.classList].join('.')}`);
    // The blank document has no words at all, so no heading for the rule that asks for one.
    const rules = document.body.innerText.trim() ? {} : { 'page-has-heading-one': { enabled: false } };
    const { violations } = await window.axe.run(document, { resultTypes: ['violations'], rules });
    return {
      scroll: document.documentElement.scrollWidth - innerWidth,
      wide: wide.slice(0, 3),
      hint: document.body.innerText.includes('Drag elements here'),
      violations: violations.map((v) => `${v.id}: ${v.nodes.map((node) => node.target.join(' ')).slice(0, 3).join(', ')}`),
    };
  });
}

test('every page of every site: no sideways scroll, no editing hint and no axe violation at 320, 390 and 1280 pixels', async () => {
  const context = await exported.browser.newContext();
  const tab = await context.newPage();
  const problems = [];
  for (const name of Object.keys(sites)) {
    for (const path of pagesOf(name)) {
      await tab.goto(exported.server.url + path);
      await tab.addScriptTag({ path: axeScript });
      await tab.evaluate(() => document.fonts.ready);
      for (const width of WIDTHS) {
        const seen = await visit(tab, width);
        if (seen.scroll > 0 || seen.wide.length) problems.push(`${path} at ${width}: ${seen.scroll} px sideways (${seen.wide.join(', ')})`);
        if (seen.hint) problems.push(`${path} at ${width}: shows "Drag elements here"`);
        for (const violation of seen.violations) problems.push(`${path} at ${width}: ${violation}`);
        if (shots && path.endsWith('index.html')) await tab.screenshot({ path: join(shots, `site-${name}-${width}.png`), fullPage: true });
      }
    }
  }
  await context.close();
  assert.deepEqual(problems, []);
});

test('a short page: its dark footer reaches the bottom of the window at 1280 and 390 pixels', async () => {
  const context = await exported.browser.newContext();
  const tab = await context.newPage();
  await tab.goto(exported.server.url + 'rich/contact.html');
  for (const width of [1280, 390]) {
    await tab.setViewportSize({ width, height: 800 });
    const seen = await tab.evaluate(() => {
      const footer = document.querySelector('footer');
      const bottom = document.elementFromPoint(innerWidth / 2, innerHeight - 1);
      return {
        page: document.documentElement.scrollHeight,
        footerBottom: footer.getBoundingClientRect().bottom,
        inFooter: footer.contains(bottom),
        colour: getComputedStyle(bottom.closest('.cw-section')).backgroundColor,
      };
    });
    assert.deepEqual(seen, { page: 800, footerBottom: 800, inFooter: true, colour: 'rgb(29, 29, 29)' }, `at ${width}`);
  }
  await context.close();
});

test('each page fetches only the font files its words need: the Greek files for the Greek page alone', async () => {
  const css = exported.files.rich.find((file) => file.name === 'style.css').data;
  const greekFiles = [...css.matchAll(/url\((fonts\/[^)]+)\)[^}]*unicode-range:U\+0370/g)].map((match) => match[1]);
  assert.ok(greekFiles.length > 0);
  const context = await exported.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const tab = await context.newPage();
  const fetched = async (path) => {
    const fonts = [];
    const listen = (request) => { if (request.url().includes('/fonts/')) fonts.push(request.url().split('/rich/')[1]); };
    tab.on('request', listen);
    await tab.goto(exported.server.url + path);
    await tab.evaluate(() => document.fonts.ready);
    tab.off('request', listen);
    return fonts;
  };
  const home = await fetched('rich/index.html');
  assert.ok(home.length > 0, 'the home page fetches its fonts');
  assert.deepEqual(home.filter((file) => greekFiles.includes(file)), []);
  const greek = await fetched('rich/page.html');
  assert.ok(greek.some((file) => greekFiles.includes(file)), JSON.stringify(greek));
  await context.close();
});
