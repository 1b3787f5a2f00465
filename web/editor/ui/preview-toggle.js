// The toolbar's Preview button and the Desktop and Phone widths shown while previewing.
import { pageList } from '../document/tree.js';
import { state, view } from '../state.js';
import { select } from './select.js';

function showWidth(phone) {
  document.body.classList.toggle('phonePreview', phone);
  document.getElementById('btnWidthFull').setAttribute('aria-pressed', String(!phone));
  document.getElementById('btnWidthPhone').setAttribute('aria-pressed', String(phone));
}

/// Switch between editing the page and previewing it as visitors will see it.
export function togglePreview() {
  view.endInPlaceEdit();
  state.preview = !state.preview;
  document.body.classList.toggle('preview', state.preview);
  if (!state.preview) showWidth(false);
  document.getElementById('btnPreview').textContent = state.preview ? 'Back to Editing' : 'Preview';
  document.getElementById('previewPage').hidden = pageList(state.doc).length < 2;
  const frame = document.getElementById('previewFrame');
  frame.hidden = !state.preview;
  if (state.preview) view.fillPreview();
  else frame.removeAttribute('srcdoc');
  select(null);
}

/// Make the Preview, Desktop and Phone buttons work.
export function setUpPreviewButtons() {
  document.getElementById('btnPreview').addEventListener('click', togglePreview);
  document.getElementById('btnWidthFull').addEventListener('click', () => showWidth(false));
  document.getElementById('btnWidthPhone').addEventListener('click', () => showWidth(true));
}
