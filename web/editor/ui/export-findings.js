// The findings of the export checks in the export and publish dialogs: the quick ones at once, the
// readability ones added when their slower run ends, if that run is still the latest and the dialog
// still open. Each dialog holds a ".findings" box and a ".findingsChecking" line.
import { quickChecks } from '../../export/checks/quick.js';
import { readabilityChecks } from '../../export/checks/readability.js';

let latestRun = 0;

/// Show a list of messages under "Worth checking first" in a dialog's findings box; none hides it.
export function showFindings(messages, dialog) {
  const warn = dialog.querySelector('.findings');
  warn.hidden = messages.length === 0;
  const heading = document.createElement('b');
  heading.textContent = 'Worth checking first';
  const list = document.createElement('ul');
  list.append(...messages.map((message) => {
    const item = document.createElement('li');
    item.textContent = message;
    return item;
  }));
  const hint = document.createElement('p');
  hint.textContent = 'Click what is named here to fix it in the panel on the right. The name and description are there when nothing is selected.';
  warn.replaceChildren(...(messages.length ? [heading, list, hint] : []));
}

/// Show the quick findings of a document in a dialog at once; returns their messages.
export function showQuickFindings(doc, dialog) {
  const quick = quickChecks(doc);
  showFindings(quick, dialog);
  return quick;
}

/// Start a new readability run; its findings join the quick ones if it is still the latest run when
/// it ends and the dialog is still open. A failed run counts as no findings.
export async function checkReadability(doc, quick, dialog) {
  const run = ++latestRun;
  const checking = dialog.querySelector('.findingsChecking');
  checking.hidden = false;
  const wanted = () => run === latestRun && dialog.open;
  let more;
  try {
    more = await readabilityChecks(doc, { wanted });
  } catch {
    more = [];
  }
  if (run !== latestRun) return;
  checking.hidden = true;
  if (more.length && dialog.open) showFindings([...quick, ...more], dialog);
}
