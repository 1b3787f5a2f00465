// The preview frame: fills it with the current page as visitors see it and follows the
// page links the preview document reports back.
import { pageFileNames } from '../../render/index.js';
import { previewDocument } from '../../export/preview.js';
import { currentPage, pageList } from '../../document/tree.js';
import { state } from '../state.js';
import { select } from './select.js';
import { refreshPreviewPages } from './preview-toggle.js';
import { refreshTabs } from './tabs.js';

let pendingScrollTarget = '';
let shownPageId = null;

/// Put the preview document of the current page into the frame, scrolled to the pending target if any.
export function showPreview() {
  const frame = document.getElementById('previewFrame');
  const page = currentPage(state.doc, state.pageId);
  shownPageId = page?.id ?? null;
  frame.srcdoc = previewDocument(state.doc, page, pendingScrollTarget);
  pendingScrollTarget = '';
  refreshPreviewPages();
}

/// Rebuild the preview after a redraw when the current page is no longer the one shown.
export function followShownPage() {
  if (state.preview && currentPage(state.doc, state.pageId)?.id !== shownPageId) showPreview();
}

// Only the frame's own window, only while previewing, only a page file name as a string.
function receiveFrameMessage(event) {
  const frame = document.getElementById('previewFrame');
  if (!state.preview || event.source !== frame.contentWindow) return;
  const name = event.data?.loomwellPage;
  if (typeof name !== 'string') return;
  const index = pageFileNames(state.doc).indexOf(name);
  if (index < 0) return;
  state.pageId = pageList(state.doc)[index].id;
  pendingScrollTarget = typeof event.data.hash === 'string' ? event.data.hash : '';
  showPreview();
  select(null);
  refreshTabs();
}

/// Let the preview frame run its own two scripts, post page links to the editor and open other sites.
export function setUpPreviewFrame() {
  const frame = document.getElementById('previewFrame');
  frame.setAttribute('sandbox', 'allow-scripts allow-popups allow-popups-to-escape-sandbox');
  window.addEventListener('message', receiveFrameMessage);
}
