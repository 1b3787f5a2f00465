// The Pages group: one row per page with its name, file, place, copy, delete and description.
import { siteSettings } from '../../../document/settings.js';
import { pageList } from '../../../document/tree.js';
import { addPage, copyPage, movePage, renamePage, setPageDescription, showPage, useSiteDescription } from '../../project/pages.js';
import { whenHistoryTravels } from '../../project/undo.js';
import { state, view } from '../../state.js';
import { pageDescriptionNote } from '../../../render/head/panel-notes.js';
import { trimmedText } from '../../../render/head/titles.js';
import { pageFileNames } from '../../../render/index.js';
import { askToDeletePage } from '../page-delete.js';
import { defineActions, defineFields, openGroup } from './framework.js';
import { refreshSummaries } from './groups.js';
import { actionButton, note, text } from './markup.js';

const NAME_LIMIT = 80;
const DESCRIPTION_LIMIT = 160;
// The notes of the last page operation (footer shared, menu ticks), shown until the next one or an undo or redo.
let operationNotes = '';
whenHistoryTravels(() => { operationNotes = ''; });

const typed = (value) => (typeof value === 'string' ? value : '');

function placeControls(page, index, count) {
  if (index === 0) return '';
  const id = text(page.id);
  return `<button type="button" class="miniBtn" data-action="page-up" data-page-id="${id}" title="Move up one place" aria-label="Move up one place"${index === 1 ? ' disabled' : ''}>↑</button>`
    + `<button type="button" class="miniBtn" data-action="page-down" data-page-id="${id}" title="Move down one place" aria-label="Move down one place"${index === count - 1 ? ' disabled' : ''}>↓</button>`
    + `<label class="placeTo">to <input type="number" data-field="pageplace" data-page-id="${id}" min="2" max="${count}" value="${index + 1}"></label>`;
}

function descriptionPart(doc, page) {
  const id = text(page.id);
  const { html, warning } = pageDescriptionNote(doc, page);
  const siteDescription = trimmedText(siteSettings(doc).description);
  const useHome = !typed(page.description) && siteDescription
    ? actionButton('use-site-desc', "Use the home page's words", { cls: 'textLink', attrs: `data-page-id="${id}"` }) : '';
  return `<textarea data-field="pagedesc" data-page-id="${id}" rows="3" maxlength="${DESCRIPTION_LIMIT}"`
    + ` placeholder="${text(siteDescription || 'One sentence about this page.')}">${text(typed(page.description))}</textarea>`
    + note(html, { warn: warning, attrs: `data-page-desc-note="${id}"` }) + useHome;
}

function pageRow(doc, page, index, pages, files) {
  const id = text(page.id);
  const current = page.id === state.pageId;
  return `<div class="pageRow${current ? ' current' : ''}"${current ? ' data-current-page' : ''} data-page-row="${id}">`
    + `<input type="text" data-field="pagename" data-page-id="${id}" maxlength="${NAME_LIMIT}" placeholder="Name of this page"`
    + ` aria-label="Name of this page" value="${text(typed(page.name))}">`
    + `<div class="pageTools"><button type="button" class="textLink fileName" data-action="show-page" data-page-id="${id}"`
    + ` title="${text(files[index])}">${text(files[index])}</button>${placeControls(page, index, pages.length)}</div>`
    + '<div class="pageTools">'
    + actionButton('copy-page', 'Copy', { cls: 'miniBtn', attrs: `data-page-id="${id}"` })
    + (index > 0 ? actionButton('delete-page', 'Delete', { cls: 'miniBtn danger', attrs: `data-page-id="${id}"` }) : '')
    + '</div>'
    + (index > 0 ? descriptionPart(doc, page) : '')
    + (index === 0 && pages.length >= 2 ? note('Its description is the Short description in the Website group.') : '')
    + '</div>';
}

/// Build the Pages group's body: the page rows, "+ Add page" and the home page note.
export function pagesGroupBody(doc) {
  const pages = pageList(doc);
  const files = pageFileNames(doc);
  return (operationNotes ? note(text(operationNotes), { attrs: 'data-pages-notes' }) : '')
    + pages.map((page, index) => pageRow(doc, page, index, pages, files)).join('')
    + actionButton('add-page', '+ Add page')
    + note('The first page is your home page. It is always first, and it is the one visitors see when they arrive.');
}

/// Rewrite the description notes of the page rows and the file names after typing.
export function refreshPageNotes(root, doc) {
  const files = pageFileNames(doc);
  pageList(doc).forEach((page, index) => {
    const row = root.querySelector(`[data-page-row="${CSS.escape(page.id)}"]`);
    if (!row) return;
    const file = row.querySelector('.fileName');
    file.textContent = files[index];
    file.title = files[index];
    const holder = row.querySelector('[data-page-desc-note]');
    if (!holder) return;
    const { html, warning } = pageDescriptionNote(doc, page);
    holder.innerHTML = html;
    holder.classList.toggle('warn', warning);
    row.querySelector('[data-field="pagedesc"]').placeholder = trimmedText(siteSettings(doc).description) || 'One sentence about this page.';
  });
}

function showNotes(result) {
  operationNotes = result ? result.notes ?? '' : operationNotes;
  if (result && operationNotes) openGroup('pages');
  view.rebuildPanel();
}

function placeOf(pageId) {
  return pageList(state.doc).findIndex((page) => page.id === pageId) + 1;
}

/// Add a page, open the Pages group with the operation's notes, and put the focus in the new page's name, selected.
export function addPageAndName() {
  openGroup('pages');
  showNotes(addPage());
  const name = document.querySelector(`#propBody [data-page-row="${CSS.escape(state.pageId)}"] [data-field="pagename"]`);
  name?.scrollIntoView({ block: 'nearest' });
  name?.focus();
  name?.select();
}

defineActions({
  'add-page': addPageAndName,
  'copy-page': (control) => showNotes(copyPage(control.dataset.pageId)),
  'delete-page': (control) => askToDeletePage(control.dataset.pageId, showNotes),
  'show-page': (control) => showPage(control.dataset.pageId),
  'page-up': (control) => movePage(control.dataset.pageId, placeOf(control.dataset.pageId) - 1),
  'page-down': (control) => movePage(control.dataset.pageId, placeOf(control.dataset.pageId) + 1),
  'use-site-desc': (control) => useSiteDescription(control.dataset.pageId),
});

// The page rows open no step on focus: their operations keep one step per page by name.
defineFields({
  pagename: {
    discrete: true,
    input(control) {
      renamePage(control.dataset.pageId, control.value);
      refreshPageNotes(control.closest('#propBody'), state.doc);
      refreshSummaries(control.closest('#propBody'), state.doc);
    },
  },
  pagedesc: {
    discrete: true,
    input(control) {
      setPageDescription(control.dataset.pageId, control.value);
      refreshPageNotes(control.closest('#propBody'), state.doc);
    },
  },
  pageplace: { discrete: true, change: (control) => movePage(control.dataset.pageId, control.value) },
});
