// Resizing the selected element with its handle: pointer down on the handle begins, moves on the
// window follow, the release ends. Free in a row of left-placed blocks, snapped otherwise.
import { readBlockPlace, readColSpan } from '../../document/elements.js';
import { elementsOf, findElement } from '../../document/tree.js';
import { beginLongChange, finishLongChange } from '../edit.js';
import { state, view } from '../state.js';
import { moveFreeResize, releaseFollowerSpan, snappedSpan, startFreeResize } from './resize-widths.js';

const DIRECTIONS = { left: 1, middle: 2, right: -1 };

// The running resize, or null.
let record = null;
// Whether the last press on the canvas began on a resize handle. It outlasts the resize: an engine may
// cancel the pointer just before it offers the element's drag, and that drag must still be refused.
let pressOnHandle = false;

/// Tell whether a resize is running or its press is still held (no drag may start meanwhile).
export function resizing() {
  return record !== null || pressOnHandle;
}

// The handle under the press: the node hit, or else the drawn handle whose box holds the point, since
// over a picture an engine may hit the picture where the handle covers it.
function handleAt(event) {
  const hit = event.target instanceof Element ? event.target.closest('[data-resize]') : null;
  if (hit) return hit;
  return [...event.currentTarget.querySelectorAll('[data-resize]')].find((handle) => {
    const box = handle.getBoundingClientRect();
    return event.clientX >= box.left && event.clientX < box.right && event.clientY >= box.top && event.clientY < box.bottom;
  }) ?? null;
}

// The element of the record where it stands now, unless it has gone or landed in a card.
function elementInRow() {
  const found = findElement(state.doc, state.pageId, record.id);
  return found && !found.card ? found : null;
}

// Column pitch of the drawn row: (row width + column gap) / 12.
function pitchOf(handle) {
  const row = handle.closest('[data-row-id]');
  if (!row) return 0;
  const gap = Number.parseFloat(getComputedStyle(row).columnGap);
  return (row.getBoundingClientRect().width + (Number.isFinite(gap) ? gap : 0)) / 12;
}

function begin(event) {
  const handle = event.button === 0 ? handleAt(event) : null;
  pressOnHandle = handle !== null;
  if (!handle || record) return;
  const found = findElement(state.doc, state.pageId, handle.dataset.resize);
  if (!found || found.card) return;
  event.preventDefault();
  beginLongChange();
  const elements = elementsOf(found.row);
  const spans = elements.map(readColSpan);
  record = {
    id: found.element.id,
    startX: event.clientX,
    startSpan: readColSpan(found.element),
    direction: DIRECTIONS[readBlockPlace(found.element)],
    pitch: pitchOf(handle),
    ids: elements.map((element) => element.id),
    startSpans: spans,
    free: elements.every((element) => readBlockPlace(element) === 'left') ? startFreeResize(spans, found.index) : null,
  };
  addEventListener('pointermove', move);
  addEventListener('pointerup', release);
  addEventListener('pointercancel', release);
}

function move(event) {
  if (!record || record.pitch <= 0) return;
  const found = elementInRow();
  if (!found) return;
  const travel = event.clientX - record.startX;
  if (!record.free) {
    setSpan(found.element, snappedSpan(record.startSpan, record.direction, travel, record.pitch));
    return;
  }
  const { span, followerSpan, lineBreak } = moveFreeResize(record.free, travel, record.pitch);
  const follower = followerSpan === null ? null : found.list[found.index + 1];
  const marker = lineBreak === null ? null : record.ids[lineBreak] ?? null;
  const spanChanged = readColSpan(found.element) !== span || (follower && readColSpan(follower) !== followerSpan);
  if (!spanChanged && state.lineBreak === marker) return;
  found.element.colSpan = span;
  if (follower) follower.colSpan = followerSpan;
  state.lineBreak = marker;
  view.redraw();
}

// Set a span and redraw, only when it differs: the canvas is drawn again only for a real change.
function setSpan(element, span) {
  if (readColSpan(element) === span) return;
  element.colSpan = span;
  view.redraw();
}

function release(event) {
  if (event.type === 'pointerup') pressOnHandle = false;
  removeEventListener('pointermove', move);
  removeEventListener('pointerup', release);
  removeEventListener('pointercancel', release);
  const ended = record;
  record = null;
  // The click this release makes must not select anything.
  state.swallowClick = true;
  state.lastClick = null;
  setTimeout(() => { state.swallowClick = false; }, 0);
  const found = findElement(state.doc, state.pageId, ended.id);
  if (ended.free && found && !found.card) {
    const follower = found.list[found.index + 1];
    const grown = releaseFollowerSpan(ended.free, readColSpan(found.element));
    if (follower && grown !== null) follower.colSpan = grown;
  }
  const row = found && !found.card ? found.row : null;
  const changed = !!row && elementsOf(row).some((element, index) => element.id !== ended.ids[index]
    || readColSpan(element) !== ended.startSpans[index]);
  const hadMarker = state.lineBreak !== null;
  state.lineBreak = null;
  if (hadMarker && !changed) view.redraw();
  finishLongChange(changed);
}

/// Follow pointer presses on resize handles of the canvas.
export function setUpResizing() {
  document.getElementById('canvas').addEventListener('pointerdown', begin);
}
