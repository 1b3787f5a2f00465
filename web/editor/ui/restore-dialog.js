// "Welcome back": the offer to restore the autosave at start-up.
import { restoreQuestion } from '../project/restore-question.js';

const byId = (id) => document.getElementById(id);
const CHOICES = ['restore', 'fresh'];

/// Show the restore offer for a backup's origin ({ fileName, time }); resolves to 'restore' or 'fresh'.
/// Escape makes no choice: start-up waits on this answer, so the dialog stays until one of its
/// buttons is pressed.
export function askRestore(origin) {
  const dialog = byId('restoreDialog');
  byId('restoreBody').textContent = restoreQuestion(origin);
  return new Promise((resolve) => {
    const keepOpen = (event) => event.preventDefault();
    const closed = () => {
      // A browser may close a dialog on a repeated Escape whatever the page says: show it again.
      if (!CHOICES.includes(dialog.returnValue)) {
        dialog.showModal();
        return;
      }
      dialog.removeEventListener('cancel', keepOpen);
      dialog.removeEventListener('close', closed);
      resolve(dialog.returnValue);
    };
    dialog.addEventListener('cancel', keepOpen);
    dialog.addEventListener('close', closed);
    dialog.returnValue = '';
    dialog.showModal();
    byId('restoreYes').focus();
  });
}
