// Undo snapshot cost: one snapshot of a 10 MB document whose pictures are data URIs, against a
// JSON round trip of the same document. Prints figures only; nothing passes or fails here.
import { state } from '../web/editor/state.js';
import { clearHistory, takeSnapshot } from '../web/editor/project/history.js';
import { pictureHeavySite } from './lib/fixtures.mjs';
import { bytes, ms, printRow, timeInTurns } from './lib/measure.mjs';
import { benchPhotos } from './lib/photos.mjs';

const PHOTOS = 56;
const RUNS = 15;

state.doc = pictureHeavySite(benchPhotos(PHOTOS));
state.pageId = 'home';
const size = JSON.stringify(state.doc).length;
const [snapshotMs, roundTripMs] = await timeInTurns(RUNS, [
  () => { clearHistory(); takeSnapshot(); },
  () => JSON.parse(JSON.stringify(state.doc)),
]);
printRow(`Undo snapshot, ${bytes(size)} document with ${PHOTOS} photos as data URIs (median of ${RUNS})`,
  ms(snapshotMs), `JSON round trip ${ms(roundTripMs)}`, snapshotMs / roundTripMs);
