// The page side of the redraw benchmark: the real editor shell with a 40-section page, timed
// redraws against assigning the same HTML with innerHTML. Bundled into the editor page by redraw.mjs.
import { renderPageBody } from '../web/render/index.js';
import { state } from '../web/editor/state.js';
import { redrawCanvas } from '../web/editor/ui/canvas.js';
import { startShell } from '../web/editor/ui/shell.js';

const SECTIONS = 40;

function fortySectionSite() {
  let next = 0;
  const id = (prefix) => `${prefix}-${(next += 1)}`;
  const text = (words, variant = 'body') => ({ id: id('el'), type: 'text', colSpan: 12, props: { text: words, variant } });
  const sections = Array.from({ length: SECTIONS }, (_, n) => ({
    id: id('sec'),
    sectionType: n === 0 ? 'hero' : 'custom',
    background: { type: 'color', value: n % 2 ? '#ffffff' : '#f6f1e8' },
    rows: [
      { id: id('row'), elements: [text(`Section ${n + 1}: what we do`, 'heading')] },
      { id: id('row'), elements: [text(`<p>We bake bread every morning, <strong>by hand</strong>. <a href="#">See the menu</a>.</p>`)] },
      {
        id: id('row'),
        elements: [
          { id: id('el'), type: 'image', colSpan: 4, props: { src: '', alt: 'A photo' } },
          {
            id: id('el'), type: 'card', colSpan: 4,
            props: { padding: 'medium', children: [text('Opening hours'), text('Monday to Friday, 7 to 18')] },
          },
          { id: id('el'), type: 'button', colSpan: 4, props: { text: 'Call us', link: 'tel:+3612345678', style: 'primary' } },
        ],
      },
    ],
  }));
  return {
    formatVersion: 2,
    edition: 2027,
    site: { settings: { siteName: 'Bakery', nav: { enabled: true } }, pages: [{ id: 'home', name: 'Home', sections }] },
  };
}

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];

// Time each step followed by layout, which is what the person waits for. The steps take turns,
// so that a busy machine slows them alike; returns the median of each in ms.
function timeInTurns(runs, steps) {
  const canvas = document.getElementById('canvas');
  const times = steps.map(() => []);
  for (let i = 0; i < runs; i++) {
    steps.forEach((step, s) => {
      const start = performance.now();
      step(i);
      void canvas.offsetHeight;
      times[s].push(performance.now() - start);
    });
  }
  return times.map(median);
}

state.doc = fortySectionSite();
state.pageId = 'home';
startShell();

/// Time redraws of the 40-section page, plain innerHTML assignments of its HTML and the renderer alone (medians in ms).
window.benchRedraw = (runs) => {
  const html = renderPageBody(state.doc, 'home', { editing: true, selection: {}, picked: {} });
  const canvas = document.getElementById('canvas');
  // A new selection each time, so that every redraw really draws something new.
  const ids = state.doc.site.pages[0].sections.map((section) => section.id);
  const [redraw, plain, render] = timeInTurns(runs, [
    (i) => {
      state.selection = { kind: 'section', id: ids[i % ids.length] };
      redrawCanvas();
    },
    (i) => { canvas.innerHTML = i % 2 ? html : html + ' '; },
    () => renderPageBody(state.doc, 'home', { editing: true, selection: {}, picked: {} }),
  ]);
  return { redraw, plain, render, bytes: html.length };
};
