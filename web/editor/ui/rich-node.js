// The active rich node: the panel's rich text box that last had the focus, or the text being typed
// on the canvas. The tool bar acts on it, and what it holds is stored through the sanitiser.
import { sanitise } from '../../document/richtext.js';
import { findElement } from '../../document/tree.js';
import { editInStep } from '../edit.js';
import { state } from '../state.js';
import { selectedElement } from './select.js';

let active = null;
const followers = [];

/// Return the active rich node, or null; a node that left the page no longer counts.
export function activeRichNode() {
  if (active && !active.isConnected) active = null;
  return active;
}

/// Make a node the active rich node (null for none) and let the tool bar follow.
export function setActiveRichNode(node) {
  active = node;
  richNodeChanged();
}

/// Call `listener` whenever the active rich node, its selection or its contents may have changed.
export function whenRichNodeChanges(listener) {
  followers.push(listener);
}

/// Tell the followers (the tool bar) that the rich node or its selection may have changed.
export function richNodeChanged() {
  for (const listener of followers) listener();
}

/// Return the text element the active rich node edits: the one typed on the canvas, else the selected one; or null.
export function richElement() {
  const node = activeRichNode();
  if (node && state.inPlace?.node === node) return findElement(state.doc, state.pageId, state.inPlace.id)?.element ?? null;
  const found = selectedElement();
  return found?.element.type === 'text' ? found.element : null;
}

/// Store the active rich node's words, sanitised, into its text element: a canvas edit without a redraw
/// (the canvas shows them already), the panel's box with one. Joins the open step.
export function storeFromRichNode() {
  const node = activeRichNode();
  if (!node) return;
  const onCanvas = state.inPlace?.node === node;
  const html = sanitise(node.innerHTML);
  // The element is named before the change, which finds it again.
  const id = onCanvas ? state.inPlace.id : selectedElement()?.element.id;
  const { pageId } = state;
  editInStep((doc) => {
    const element = findElement(doc, pageId, id)?.element;
    if (element?.type !== 'text' || typeof element.props !== 'object' || element.props === null) return false;
    if (element.props?.text === html) return false;
    element.props.text = html;
    return true;
  }, { redraw: !onCanvas });
  richNodeChanged();
}
