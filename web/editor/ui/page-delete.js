// The question asked before a page is deleted.
import { deletePage, deletePageQuestion } from '../project/pages.js';
import { pageList } from '../../document/tree.js';
import { state } from '../state.js';

let asked = null;
let whenDeleted = () => {};

/// Ask whether to delete a page; "Delete page" deletes it and hands the result (its notes) to
/// whenDone, "Cancel" or Escape leaves it.
export function askToDeletePage(pageId, whenDone = () => {}) {
  const page = pageList(state.doc).find((each) => each.id === pageId);
  if (!page) return;
  const { title, text, confirm } = deletePageQuestion(page);
  const dialog = document.getElementById('pageDeleteDialog');
  document.getElementById('pageDeleteTitle').textContent = title;
  document.getElementById('pageDeleteBody').textContent = text;
  document.getElementById('pageDeleteOk').textContent = confirm;
  asked = pageId;
  whenDeleted = whenDone;
  dialog.returnValue = '';
  dialog.showModal();
}

/// Delete the asked-about page when the dialog closes with "Delete page".
export function setUpPageDeleteDialog() {
  const dialog = document.getElementById('pageDeleteDialog');
  dialog.addEventListener('close', () => {
    const pageId = asked;
    asked = null;
    if (dialog.returnValue === 'delete' && pageId) whenDeleted(deletePage(pageId));
  });
}
