// Pasting into anything editable brings only the clipboard's plain text: no formatting,
// pictures or markup come in by pasting.

/// Insert the plain text of a paste into editable words in place of the browser's own paste.
export function pastePlainText(event) {
  if (!(event.target instanceof Node)) return;
  const target = event.target instanceof Element ? event.target : event.target.parentElement;
  if (!target?.isContentEditable) return;
  event.preventDefault();
  const words = event.clipboardData?.getData('text/plain') ?? '';
  if (words) document.execCommand('insertText', false, words);
}
