// The document operations' side of the selection: what they select, and which section the
// current selection belongs to.
import { findElement, findRow, findSectionOnPage } from '../../document/tree.js';
import { state } from '../state.js';

/// Select a part of the page ({ kind, id }), or nothing with a null kind; the picked button and selected link go with the old selection.
export function selectPart(kind, id) {
  state.selection = kind ? { kind, id } : null;
  state.pickedButton = null;
  state.selectedLink = null;
}

/// Name where the person works now, for an operation to take before its change: { pageId, selection }.
export function workPlace() {
  return { pageId: state.pageId, selection: state.selection };
}

/// Clear the selection: the whole website is shown in the panel.
export function clearSelection() {
  selectPart(null);
}

/// Find the section of the selected section, row or element of a work place (see workPlace), as
/// findSectionOnPage gives it, or null when nothing (or the menu bar, or the bottom icons) is selected.
export function selectedSection(doc, { pageId, selection }) {
  if (!selection) return null;
  let sectionId = null;
  if (selection.kind === 'section') sectionId = selection.id;
  else if (selection.kind === 'row') sectionId = findRow(doc, pageId, selection.id)?.section.id;
  else if (selection.kind === 'element') sectionId = findElement(doc, pageId, selection.id)?.section.id;
  return sectionId === null || sectionId === undefined ? null : findSectionOnPage(doc, pageId, sectionId);
}
