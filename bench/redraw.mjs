// Canvas redraw: a click that selects a section redraws the 40-section home page of a 3-page
// document with every kind of element and photos, against assigning the same HTML with innerHTML,
// each followed by layout. The same measuring code runs in Chromium and, when a display and
// build/loomwell-automation are at hand, in the real program (WebKitGTK) through the test driver.
// Prints figures only; nothing passes or fails here.
import { ChromiumEngine } from '../web/e2e/driver/chromium.mjs';
import { ProgramEngine } from '../web/e2e/driver/webkit.mjs';
import { builtEditor } from '../web/e2e/browser.mjs';
import { redrawSite } from './lib/fixtures.mjs';
import { ms, printRow } from './lib/measure.mjs';
import { benchPhotos } from './lib/photos.mjs';

const RUNS = 15;
const WARM_UP = 3;

// In the page: open the project as the host hands a file over and wait until the canvas shows it.
async function openProject(fileText, sections) {
  window.Loomwell.openFile({ name: 'bench.loomwell', text: fileText });
  const end = Date.now() + 60_000;
  while (document.querySelectorAll('#canvas [data-section-id]').length < sections) {
    if (Date.now() > end) throw new Error('the project did not open');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// In the page: time clicks on sections (each selects a new one, so the canvas is drawn anew)
// against assigning the drawn HTML to the canvas, taking turns; medians in ms.
function measureRedraw(runs, warmUp) {
  const canvas = document.getElementById('canvas');
  const ids = [...canvas.querySelectorAll('[data-section-id]')].map((node) => node.dataset.sectionId);
  const html = canvas.innerHTML;
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const timed = (times, step) => {
    const start = performance.now();
    step();
    void canvas.offsetHeight;
    times.push(performance.now() - start);
  };
  const redraw = [];
  const plain = [];
  for (let run = 0; run < warmUp + runs; run += 1) {
    if (run === warmUp) redraw.length = plain.length = 0;
    timed(redraw, () => {
      const section = canvas.querySelector(`[data-section-id="${ids[(run + 1) % ids.length]}"]`);
      section.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, view: window }));
    });
    timed(plain, () => { canvas.innerHTML = run % 2 ? html : `${html} `; });
  }
  return { redraw: median(redraw), plain: median(plain), size: html.length };
}

const doc = redrawSite(benchPhotos(30));
const sections = doc.site.pages[0].sections.length;
const engines = [['Chromium', new ChromiumEngine(builtEditor)]];
const program = process.env.LOOMWELL_AUTOMATION_PROGRAM;
if (program && process.env.DISPLAY) engines.push(['WebKitGTK, the real program', new ProgramEngine(program)]);

for (const [name, engine] of engines) {
  const editor = await engine.open();
  try {
    await editor.evaluate(openProject, JSON.stringify(doc), sections);
    const { redraw, plain, size } = await editor.evaluate(measureRedraw, RUNS, WARM_UP);
    printRow(`Canvas redraw, ${sections}-section page with photos (${Math.round(size / 1024)} KB of HTML), ${name} (median of ${RUNS})`,
      ms(redraw), `innerHTML of the same HTML ${ms(plain)}`, redraw / plain);
  } finally {
    await editor.close();
    await engine.stop();
  }
}
