// What a click on the canvas selects. The canvas is found through the renderer's editing
// markers only; nothing is remembered in the drawn page.
import { findElement } from '../../document/tree.js';
import { state, view } from '../state.js';
import { select } from './select.js';

const DOUBLE_CLICK_MS = 400;
const DOUBLE_CLICK_ACTIONS = {
  text: (node) => view.startInPlaceEdit(node),
  button: (node) => view.startInPlaceEdit(node),
  image: (node) => view.choosePhoto(node.dataset.elId),
};

const indexAmong = (node, selector, item) => [...node.querySelectorAll(selector)].indexOf(item);

function clickElement(elementNode, target, event) {
  const id = elementNode.dataset.elId;
  // When the click happened, not when it is handled: the first click's redraw may hold the second back.
  const now = event.timeStamp;
  const isDouble = state.lastClick?.id === id && now - state.lastClick.time < DOUBLE_CLICK_MS;
  state.lastClick = { id, time: now };
  const typing = state.inPlace !== null;
  const link = target.closest('a');
  const linkIndex = !isDouble && !typing && link && elementNode.contains(link) ? indexAmong(elementNode, 'a', link) : -1;
  const button = target.closest('a.cw-btn');
  if (!typing && button && elementNode.contains(button)) {
    state.pickedButton = { id, index: indexAmong(elementNode, 'a.cw-btn', button) };
  }
  const type = findElement(state.doc, state.pageId, id)?.element.type;
  select('element', id, linkIndex >= 0 && type === 'text' ? { id, index: linkIndex } : null);
  if (isDouble && !typing) {
    const drawn = document.querySelector(`#canvas [data-el-id="${CSS.escape(id)}"]`);
    if (drawn) DOUBLE_CLICK_ACTIONS[type]?.(drawn);
  }
}

/// Handle a click on the canvas as the selection rules say; links never navigate.
export function clickCanvas(event) {
  if (state.preview) return;
  const target = event.target instanceof Element ? event.target : event.target.parentElement;
  if (!target) return;
  if (target.closest('a')) event.preventDefault();
  if (state.inPlace?.node?.contains(target)) return;
  if (state.swallowClick) {
    state.swallowClick = false;
    return;
  }
  const handle = target.closest('[data-row-handle]');
  if (handle) return select('row', handle.dataset.rowHandle);
  const elementNode = target.closest('[data-el-id]');
  if (elementNode) return clickElement(elementNode, target, event);
  state.lastClick = null;
  const social = target.closest('[data-bottom-social]');
  if (social) return select('social');
  if (target.closest('[data-menu-bar]')) return select('menu');
  const section = target.closest('[data-section-id]');
  return section ? select('section', section.dataset.sectionId) : select(null);
}

/// Keep the browser's own word selection out of a double click on the canvas: the editor answers
/// it, and an edit it starts puts the caret at the end of the words.
export function pressOnCanvas(event) {
  if (event.detail >= 2 && !state.preview && !state.inPlace?.node?.contains(event.target)) event.preventDefault();
}

/// Forget the last canvas click when the pointer presses anywhere else: clicks with another in
/// between are no double click.
export function pressOutsideCanvas(event) {
  if (!(event.target instanceof Node) || !document.getElementById('canvas')?.contains(event.target)) state.lastClick = null;
}

/// Select the whole website when the click lands beside the page, except while previewing.
export function clickBesideCanvas(event) {
  if (event.target === event.currentTarget && !state.preview) select(null);
}
