// The toolbar's status and file label, the document title and the host's file state, all drawn
// from the file state after every change of it.
import { file, documentTitle, statusText } from '../project/file-state.js';
import { currentFileLabel } from '../project/files.js';

/// Show the file state: status, file label and tooltip, document title, and tell the host.
export function showFileState() {
  const label = currentFileLabel();
  document.getElementById('status').textContent = statusText(file.unsaved);
  const box = document.getElementById('fileLabel');
  document.getElementById('fileName').textContent = label.text;
  box.title = label.tooltip;
  box.classList.toggle('unnamed', !label.displayName);
  box.classList.toggle('dirty', file.unsaved);
  document.title = documentTitle(label.displayName, file.unsaved);
  try {
    window.LoomwellHost?.fileState?.({ edited: file.unsaved, handle: file.handle ?? null });
  } catch {
    // The host's file state is a nicety (the Mac's close button dot); it never stops the page.
  }
}
