// The rest of the page's data blocks where the program handed the page over without them: it
// leaves out the megabytes of fonts and pictures that the first screen does without, and the page
// fetches them once it has shown itself. A page opened whole has every block from the start.
import { DATA_END_ID } from './blocks.js';

let arriving = null;

const complete = () => Boolean(document.getElementById(DATA_END_ID));

async function fetchRest() {
  if (complete()) return;
  try {
    const answer = await fetch(`${location.pathname.split('/').pop()}.data`);
    if (!answer.ok) return;
    const template = document.createElement('template');
    template.innerHTML = await answer.text();
    document.body.append(template.content);
  } catch {
    // Without them the site fonts and sample pictures are missing; the editor still works.
  }
}

/// Bring every data block into the page; resolves once they are there (at once in a page opened
/// whole), or once they could not be had.
export function pageDataArrived() {
  arriving ??= fetchRest();
  return arriving;
}

/// Run `work` now where every block is in the page, else once the rest has come.
export function whenPageData(work) {
  if (complete()) work();
  else pageDataArrived().then(work);
}

/// Run `work` once the window has drawn its first frame: two frames on, so that it has reached the
/// screen and nothing started here holds up the window's drawing.
export function afterFirstFrame(work) {
  requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(work)));
}

/// Wrap `act` to run once the data blocks are in: for what exports, previews or makes a site.
export function afterPageData(act) {
  return (...args) => whenPageData(() => act(...args));
}
