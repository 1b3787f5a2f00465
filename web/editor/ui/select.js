// Selecting: what the property panel edits and what the canvas outlines.
import { findElement } from '../../document/tree.js';
import { closeStep } from '../edit.js';
import { state, view } from '../state.js';

/// Select a thing ('element', 'row', 'section' with its id; 'menu' or 'social'), or the whole
/// website for null; a link of the selected text may come along. Redraws canvas and panel.
export function select(kind, id = null, link = null) {
  // The redraw replaces the canvas node being typed in: the edit ends first, keeping its words.
  view.endInPlaceEdit();
  state.selection = kind ? { kind, id } : null;
  state.selectedLink = link;
  closeStep();
  view.redraw();
  view.rebuildPanel();
}

/// Return the element the selection names on the current page with its place, or null.
export function selectedElement() {
  const { selection } = state;
  return selection?.kind === 'element' ? findElement(state.doc, state.pageId, selection.id) : null;
}

/// Return the selected link when it counts (its text element is still the selected one), else null.
export function countingLink() {
  const link = state.selectedLink;
  if (!link || state.selection?.kind !== 'element' || state.selection.id !== link.id) return null;
  return selectedElement()?.element.type === 'text' ? link : null;
}
