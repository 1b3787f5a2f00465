// Keeping the canvas still while drop zones appear and vanish: before a redraw, remember where
// the thing at a height of the window stands; after it, scroll so it stands there again.
import { state } from '../state.js';

const PARTS = '[data-el-id], [data-row-id], [data-section-id], .cw-social-bar';
const MARKERS = [['elId', 'data-el-id'], ['rowId', 'data-row-id'], ['sectionId', 'data-section-id']];

// How to find a drawn part again after the canvas is drawn anew: a selector by its id marker.
function selectorOf(node) {
  for (const [key, attribute] of MARKERS) {
    if (node.dataset[key] !== undefined) return `[${attribute}="${CSS.escape(node.dataset[key])}"]`;
  }
  return '.cw-social-bar';
}

// The height to look at: the pointer's when it lies on the visible canvas, else the middle of the window on the canvas.
function heightToLook(box, pointerY) {
  const top = Math.max(box.top, 0);
  const bottom = Math.min(box.bottom, innerHeight);
  if (pointerY !== undefined && pointerY >= top && pointerY <= bottom) return pointerY;
  return Math.min(box.bottom - 1, Math.max(box.top + 1, innerHeight / 2));
}

// The row whose box lies nearest the height, if it is less than half a window away.
function nearestRow(canvas, y) {
  let best = null;
  let bestDistance = innerHeight / 2;
  for (const row of canvas.querySelectorAll('[data-row-id]')) {
    const box = row.getBoundingClientRect();
    const distance = y < box.top ? box.top - y : y > box.bottom ? y - box.bottom : 0;
    if (distance < bestDistance) [best, bestDistance] = [row, distance];
  }
  return best;
}

/// Remember where the canvas's parts stand at a height of the window (the pointer's, when given).
export function takeScrollAnchor(pointerY) {
  const canvas = document.getElementById('canvas');
  const root = document.documentElement;
  const atEnd = scrollY > 0 && root.scrollHeight - (scrollY + innerHeight) <= 2;
  const box = canvas.getBoundingClientRect();
  const y = heightToLook(box, pointerY);
  const pointed = document.elementFromPoint(box.left + box.width / 2, y);
  let thing = pointed && canvas.contains(pointed) ? pointed.closest(PARTS) : null;
  if (!thing || thing.matches('[data-section-id]')) thing = nearestRow(canvas, y) ?? thing;
  const moved = state.drag?.kind === 'move-element' ? state.drag.id : null;
  const marks = [];
  for (let node = thing; node && node !== canvas; node = node.parentElement) {
    if (!node.matches(PARTS) || (moved !== null && node.dataset.elId === moved)) continue;
    marks.push({ selector: selectorOf(node), top: node.getBoundingClientRect().top });
  }
  return { atEnd, marks, scrollX, scrollY };
}

/// Scroll so that the first remembered part that is still drawn stands where it stood.
export function restoreScrollAnchor(anchor) {
  const canvas = document.getElementById('canvas');
  if (anchor.atEnd) {
    scrollTo(scrollX, document.documentElement.scrollHeight);
    return;
  }
  for (const { selector, top } of anchor.marks) {
    const node = canvas.querySelector(selector);
    if (node) {
      scrollBy(0, node.getBoundingClientRect().top - top);
      return;
    }
  }
  scrollTo(anchor.scrollX, anchor.scrollY);
}

/// Redraw through `redraw` while keeping the canvas still, anchored at the pointer's height when given.
export function redrawAnchored(redraw, pointerY) {
  const anchor = takeScrollAnchor(pointerY);
  redraw();
  restoreScrollAnchor(anchor);
}
