// Undo snapshot cost: one snapshot of a 10 MB document whose pictures are data URIs, beside a
// JSON round trip of the same document (what a copy that re-serialises the pictures would cost).
// Prints figures only; nothing passes or fails here.
import { performance } from 'node:perf_hooks';
import { state } from '../web/editor/state.js';
import { clearHistory, takeSnapshot } from '../web/editor/project/history.js';

const PICTURES = 40;
const PICTURE_CHARS = 256 * 1024;
const RUNS = 15;

function picture(seed) {
  const letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
  let text = '';
  let value = seed;
  for (let i = 0; i < PICTURE_CHARS; i += 1) {
    value = (value * 1103515245 + 12345) >>> 0;
    text += letters[value >>> 26];
  }
  return `data:image/jpeg;base64,${text}`;
}

function documentWithPictures() {
  const pages = Array.from({ length: 8 }, (_, p) => ({
    id: p === 0 ? 'home' : `pg-${p}`,
    name: `Page ${p}`,
    sections: Array.from({ length: 5 }, (_, s) => ({
      id: `sec-${p}-${s}`,
      sectionType: 'custom',
      background: { type: 'color', value: '#ffffff' },
      rows: [{
        id: `row-${p}-${s}`,
        elements: [
          { id: `el-${p}-${s}-t`, type: 'text', colSpan: 6, props: { text: `<p>Words for section ${s}</p>`, variant: 'body' } },
          { id: `el-${p}-${s}-i`, type: 'image', colSpan: 6, props: { src: picture(p * 5 + s + 1), alt: 'Photo' } },
        ],
      }],
    })),
  }));
  return { formatVersion: 6, edition: 2027, site: { settings: { siteName: 'Bench Bakery' }, pages } };
}

function median(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function timed(work) {
  const times = [];
  for (let run = 0; run < RUNS; run += 1) {
    const start = performance.now();
    work();
    times.push(performance.now() - start);
  }
  return median(times);
}

state.doc = documentWithPictures();
state.pageId = 'home';
const size = JSON.stringify(state.doc).length;
const snapshotMs = timed(() => { clearHistory(); takeSnapshot(); });
const roundTripMs = timed(() => JSON.parse(JSON.stringify(state.doc)));
console.log(`undo snapshot of a ${(size / 1048576).toFixed(1)} MB document with ${PICTURES} pictures: ${snapshotMs.toFixed(2)} ms (median of ${RUNS})`);
console.log(`JSON round trip of the same document: ${roundTripMs.toFixed(2)} ms`);
console.log(`ratio snapshot / JSON round trip: ${(snapshotMs / roundTripMs).toFixed(3)}`);
