// The flash note: a short line at the bottom of the window that goes away by itself.

const SHOWN_FOR_MS = 4000;
let hideTimer = null;

/// Show a short note at the bottom of the window for four seconds; a new note restarts the time.
export function flash(text) {
  const note = document.getElementById('flashNote');
  note.textContent = text;
  note.hidden = false;
  clearTimeout(hideTimer);
  hideTimer = setTimeout(() => { note.hidden = true; }, SHOWN_FOR_MS);
}
