// The unsaved-changes dialog, asked before the current document is replaced or the window closes.
const byId = (id) => document.getElementById(id);
const CHOICES = ['save', 'discard'];

let answer = null;
let system = null;

/// Remember the host's system ("Windows", "Mac" or "Linux") for the dialog's wording.
export function rememberSystem(name) {
  system = name;
}

/// Ask about unsaved changes: `mode` 'replace' (with the `reason`) or 'close' (with the display
/// `name`, or null). Resolves to 'save', 'discard' or 'cancel' (also for Escape). A question
/// asked while another is open takes its place; the earlier one is answered 'cancel'.
export function askUnsaved({ mode, reason = '', name = null }) {
  const dialog = byId('unsavedDialog');
  const mac = system === 'Mac';
  const named = name ? `“${name}”` : 'this page';
  const texts = mode === 'replace'
    ? ['Save your changes first?', `Your changes to this page aren't saved. ${reason}`, 'Save First']
    : mac
      ? [`Do you want to save the changes you made to ${named}?`, "Your changes will be lost if you don't save them.", 'Save']
      : ['Save before closing?', `Your changes to ${named} aren't saved. If you close without saving, they're lost.`, 'Save'];
  [byId('unsavedTitle').textContent, byId('unsavedBody').textContent, byId('unsavedSave').textContent] = texts;
  dialog.classList.toggle('sheet', mac);
  answer?.('cancel');
  dialog.returnValue = '';
  if (!dialog.open) dialog.showModal();
  byId('unsavedCancel').focus();
  return new Promise((resolve) => { answer = resolve; });
}

/// Answer the open question with the button that closed the dialog.
export function setUpUnsavedDialog() {
  const dialog = byId('unsavedDialog');
  dialog.addEventListener('close', () => {
    const resolve = answer;
    answer = null;
    resolve?.(CHOICES.includes(dialog.returnValue) ? dialog.returnValue : 'cancel');
  });
}
