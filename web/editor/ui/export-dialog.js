// The export dialog: what will be written, the credit choice, then the export itself.
import { exportCounts, STYLE_SHEET } from '../../export/files.js';
import { dialogFileList } from '../../export/texts.js';
import { exportWebsite } from '../../export/write.js';
import { writingOptions } from '../../export/download.js';
import { includesCredit, siteSettings } from '../../document/settings.js';
import { edit } from '../edit.js';
import { afterPageData } from '../page-data/arrival.js';
import { state } from '../state.js';
import { checkReadability, showQuickFindings } from './export-findings.js';
import { message } from './message.js';

// One list item per file entry; a note alone (the "and N more pages" line) stands without a name.
function fileItem({ name, note }) {
  const item = document.createElement('li');
  if (name) item.textContent = name;
  else item.className = 'exportNote';
  if (note) {
    const small = document.createElement('span');
    small.className = 'exportNote';
    small.textContent = note;
    item.append(small);
  }
  return item;
}

/// Open the export dialog with the files the export will write, the credit choice and the
/// findings of the export checks, the slower ones joining when they are ready.
export function openExportDialog() {
  const { pageNames, photoCount, fontCount } = exportCounts(state.doc);
  const dialog = document.getElementById('exportDialog');
  document.getElementById('exportFiles').replaceChildren(...dialogFileList(pageNames, STYLE_SHEET, photoCount, fontCount).map(fileItem));
  document.getElementById('exportCredit').checked = includesCredit(siteSettings(state.doc));
  const quick = showQuickFindings(state.doc, dialog);
  dialog.showModal();
  checkReadability(state.doc, quick, dialog);
}

// Stores the credit choice as one undo step when it changed, then writes the files.
async function runExport() {
  const credit = document.getElementById('exportCredit').checked;
  edit((doc) => {
    if (includesCredit(siteSettings(doc)) === credit) return false;
    doc.site.settings = { ...siteSettings(doc), includeCredit: credit };
    return true;
  }, { panel: false });
  const shown = await exportWebsite(state.doc, { credit, ...writingOptions(window) });
  if (shown) message(shown.title, shown.text);
}

/// Make the Export… button open the dialog and its Export button write the website.
export function setUpExportDialog() {
  const dialog = document.getElementById('exportDialog');
  document.getElementById('btnExport').addEventListener('click', afterPageData(openExportDialog));
  dialog.addEventListener('close', () => {
    if (dialog.returnValue === 'export') runExport();
    dialog.returnValue = '';
  });
}
