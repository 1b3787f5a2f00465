// Dragging palette items, elements, rows and sections onto the canvas: the drag state, the drop
// zones drawn on the next turn, the highlight of the target under the pointer, the drop and the end.
import { applyDrop } from '../project/drops.js';
import { menuBarOn } from '../project/menu-ticks.js';
import { setMenuBarEnabled } from '../project/menu.js';
import { state, view } from '../state.js';
import { dropTargetAt } from './drop-target.js';
import { resizing } from './resize.js';
import { redrawAnchored } from './scroll-anchor.js';
import { select } from './select.js';

// The highlighted target: its node and side, so the highlight is touched only when they change.
let highlighted = { node: null, side: null };

function highlight(target) {
  const node = target?.node ?? null;
  const side = target?.side ?? null;
  if (node === highlighted.node && side === highlighted.side) return;
  clearHighlight();
  if (node) node.classList.add(side ? `dz-${side}` : 'hot');
  highlighted = { node, side };
}

function clearHighlight() {
  highlighted.node?.classList.remove('hot', 'dz-left', 'dz-right');
  highlighted = { node: null, side: null };
}

/// Tell what a palette item's key drags: an element type, a section or the menu bar.
export function paletteDrag(key) {
  if (key === 'section') return { kind: 'palette-section' };
  if (key === 'menu') return { kind: 'palette-menu' };
  return { kind: 'palette-element', type: key };
}

// What a drag starting at this point of the canvas moves, or null.
function canvasDrag(node) {
  const rowHandle = node.closest('[data-row-handle]');
  if (rowHandle) {
    const sectionId = rowHandle.closest('[data-section-id]')?.dataset.sectionId;
    return { kind: 'move-row', id: rowHandle.dataset.rowHandle, sectionId };
  }
  const sectionHandle = node.closest('[data-sec-handle]');
  if (sectionHandle) return { kind: 'move-section', id: sectionHandle.dataset.secHandle };
  const element = node.closest('[data-el-id]');
  return element ? { kind: 'move-element', id: element.dataset.elId } : null;
}

// Begin a drag: the state now, the zones on the next turn, once the browser has taken its drag image.
function beginDrag(event, drag, data, effect, pointerY) {
  state.drag = drag;
  event.dataTransfer.setData('text/plain', data);
  event.dataTransfer.effectAllowed = effect;
  event.target.addEventListener('dragend', endDrag, { once: true });
  setTimeout(() => {
    if (state.drag === drag) redrawAnchored(() => view.redraw(), pointerY);
  }, 0);
}

/// Start dragging a palette item: its key is the drag's data, and it copies.
export function startPaletteDrag(event, key) {
  beginDrag(event, paletteDrag(key), key, 'copy', undefined);
}

function startCanvasDrag(event) {
  const node = event.target instanceof Element ? event.target : event.target.parentElement;
  const drag = !state.preview && !resizing() && node ? canvasDrag(node) : null;
  if (!drag) {
    event.preventDefault();
    return;
  }
  beginDrag(event, drag, 'move', 'move', event.clientY);
}

function dragOver(event) {
  if (!state.drag) return;
  event.preventDefault();
  highlight(dropTargetAt(event.currentTarget, event.target, event.clientX));
}

function dragLeave(event) {
  const canvas = event.currentTarget;
  if (!event.relatedTarget || !canvas.contains(event.relatedTarget)) clearHighlight();
}

function drop(event) {
  const drag = state.drag;
  if (!drag) return;
  event.preventDefault();
  const target = dropTargetAt(event.currentTarget, event.target, event.clientX);
  clearHighlight();
  if (drag.kind === 'palette-menu') {
    dropMenuBar();
    return;
  }
  redrawAnchored(() => {
    state.drag = null;
    if (!applyDrop(drag, target)) view.redraw();
  }, event.clientY);
}

// The menu bar lands anywhere: switched on when it was off, then selected with the page's top in view.
function dropMenuBar() {
  state.drag = null;
  if (!menuBarOn(state.doc)) setMenuBarEnabled(true);
  select('menu');
  scrollTo(scrollX, 0);
}

// The drag is over, wherever it ended: no zones, no highlight, the canvas kept still.
function endDrag() {
  clearHighlight();
  if (!state.drag) return;
  redrawAnchored(() => {
    state.drag = null;
    view.redraw();
  });
}

/// Follow drags on the canvas: starting them, their highlight, the drop and leaving the canvas.
export function setUpCanvasDragging() {
  const canvas = document.getElementById('canvas');
  // WebKitGTK tells no one that a drag ended when its source was drawn anew meanwhile (every canvas
  // drag's is): the pointer moving over the page again with its button up means it is over.
  addEventListener('mousemove', (event) => {
    if (event.buttons === 0) endDrag();
  });
  canvas.addEventListener('dragstart', startCanvasDrag);
  canvas.addEventListener('dragover', dragOver);
  canvas.addEventListener('dragleave', dragLeave);
  canvas.addEventListener('drop', drop);
}
