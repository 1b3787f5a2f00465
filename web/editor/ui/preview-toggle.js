// The toolbar's Preview button and the Desktop and Phone widths shown while previewing.
import { currentPage, pageList } from '../../document/tree.js';
import { shownPageName, showPage } from '../project/pages.js';
import { afterPageData } from '../page-data/arrival.js';
import { state, view } from '../state.js';
import { select } from './select.js';

let listedFor = null;

function showWidth(phone) {
  document.body.classList.toggle('phonePreview', phone);
  document.getElementById('btnWidthFull').setAttribute('aria-pressed', String(!phone));
  document.getElementById('btnWidthPhone').setAttribute('aria-pressed', String(phone));
}

/// Refresh the list of pages shown while previewing: hidden for one page, always on the current page.
export function refreshPreviewPages() {
  const list = document.getElementById('previewPage');
  const pages = pageList(state.doc);
  list.hidden = pages.length < 2;
  const key = JSON.stringify(pages.map((page) => [page.id, page.name]));
  if (key !== listedFor) {
    listedFor = key;
    list.replaceChildren(...pages.map((page) => new Option(shownPageName(page), page.id)));
  }
  list.value = currentPage(state.doc, state.pageId)?.id ?? '';
}

/// Switch between editing the page and previewing it as visitors will see it.
export function togglePreview() {
  view.endInPlaceEdit();
  state.preview = !state.preview;
  document.body.classList.toggle('preview', state.preview);
  if (!state.preview) showWidth(false);
  document.getElementById('btnPreview').textContent = state.preview ? 'Back to Editing' : 'Preview';
  const frame = document.getElementById('previewFrame');
  frame.hidden = !state.preview;
  if (state.preview) view.fillPreview();
  else frame.removeAttribute('srcdoc');
  select(null);
}

/// Make the Preview, Desktop and Phone buttons and the page list work.
export function setUpPreviewButtons() {
  document.getElementById('btnPreview').addEventListener('click', afterPageData(togglePreview));
  document.getElementById('btnWidthFull').addEventListener('click', () => showWidth(false));
  document.getElementById('btnWidthPhone').addEventListener('click', () => showWidth(true));
  const list = document.getElementById('previewPage');
  list.addEventListener('change', () => showPage(list.value));
}
