// Desktop flows through the real host: the automation build of the program,
// driven by WebKitWebDriver on the test display (see host/tests/page-webkit.sh).
import assert from 'node:assert/strict';
import { desktopTest } from './driver/engines.mjs';
import { moveTo } from './driver/screen.mjs';

desktopTest('the program starts on the editor with the window title "Loomwell 2027"', async (program) => {
  assert.equal(await program.windowTitle(), 'Loomwell 2027');
  assert.equal(await program.evaluate(() => location.href), 'loomwell://app/index.html');
  assert.equal(await program.evaluate(() => document.title), 'Loomwell 2027');
  // The bridge was injected before the page's own script.
  assert.equal(await program.evaluate(() => typeof window.LoomwellHost?.ready), 'function');
});

desktopTest('the page comes without its fonts and sample pictures, which follow the first frame; a template picked at once has them', async (program) => {
  // The first screen's faces came with the page; the rest is fetched from the program's private address.
  assert.equal(await program.evaluate(() => Boolean(document.getElementById('font:science-gothic:latin'))), true);
  assert.equal(await program.evaluate(async () => (await fetch('index.html.data')).ok), true);
  await program.click('.tpl-tile[data-template="cafe"]');
  await program.waitFor(() => document.getElementById('galleryOverlay').hidden);
  assert.equal(await program.evaluate(() => Boolean(document.getElementById('page-data:end'))), true);
  const about = await program.evaluate(() => document.querySelector('#canvas img[alt]')?.getAttribute('src') ?? '');
  assert.match(about, /^(data:image\/jpeg;base64,|blob:)/, 'the sample photo is on the canvas');
  assert.match(await program.waitFor(() => document.getElementById('fontFaces')?.textContent), /font-family:"CW Fraunces"/);
});

desktopTest('the program names the part of the editor\'s font list its computer has, and text looks as the whole list draws it', async (program) => {
  const named = await program.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--app-font'));
  assert.doesNotMatch(named, /apple-system|BlinkMacSystemFont/, 'the Mac\'s names are never fonts here');
  // Each line once in the whole list and once in the program's part of it, in every weight and
  // slant the editor uses, with signs that only the list's last family may have.
  const widths = await program.evaluate(() => {
    const list = '-apple-system, BlinkMacSystemFont, "Segoe UI", Arial, sans-serif';
    const text = 'Publish your café’s site… ✕ ▾ ▸ → ‹ › × ↑ ↓ 0123456789';
    const measure = (family, style) => {
      const line = document.createElement('span');
      line.style.cssText = `position:absolute;white-space:nowrap;font-size:14px;font-family:${family};${style}`;
      line.textContent = text;
      document.body.append(line);
      const width = line.getBoundingClientRect().width;
      line.remove();
      return width;
    };
    return ['font-weight:400', 'font-weight:600', 'font-weight:700', 'font-style:italic']
      .map((style) => [style, measure(list, style), measure('var(--app-font)', style)]);
  });
  for (const [style, whole, part] of widths) assert.equal(part, whole, style);
});

desktopTest('the screen point of an element is where the page sees the real pointer', async (program) => {
  await program.fixture('<div id="spot" style="position:absolute;left:300px;top:200px;width:40px;height:20px"></div>');
  await program.evaluate(() => document.addEventListener('mousemove', (e) => { window.__pointer = [e.clientX, e.clientY]; }));
  await moveTo(await program.screenPointOf('#spot'));
  assert.deepEqual(await program.waitFor(() => window.__pointer), [320, 210]);
});

desktopTest('WebDriver finds the toolbar', async (program) => {
  const toolbar = await program.element('#toolbar');
  const rect = await program.session.command('GET', `/element/${toolbar}/rect`);
  assert.ok(rect.width > 900 && rect.height >= 62, JSON.stringify(rect));
  assert.equal(rect.y, 0);
});

// Hide the start gallery if start-up showed it, as the person would with its close button.
async function closeStartGallery(program) {
  const shown = () => {
    const gallery = document.getElementById('galleryOverlay');
    return !!gallery && gallery.getClientRects().length > 0 && getComputedStyle(gallery).visibility !== 'hidden';
  };
  if (await program.evaluate(shown)) {
    await program.click('#galleryClose');
  }
}

desktopTest('the theme chosen in the editor survives a restart of the program', async (program) => {
  assert.equal(await program.attribute('html', 'data-theme'), 'dark');
  await closeStartGallery(program);
  await program.click('#btnTheme');
  assert.equal(await program.attribute('html', 'data-theme'), 'light');
  assert.equal(await program.evaluate(() => localStorage.getItem('cobbleweb-theme')), 'light');
  await program.restart();
  assert.equal(await program.attribute('html', 'data-theme'), 'light');
  assert.equal(await program.attribute('#btnTheme', 'title'), 'Switch to the dark theme');
});
