// The one message dialog through which the editor speaks to the person.

/// Show a title and a text (as plain text) in the modal message dialog; "OK" closes it.
export function message(title, text) {
  const dialog = document.getElementById('msgDialog');
  document.getElementById('msgTitle').textContent = title;
  document.getElementById('msgBody').textContent = text;
  if (!dialog.open) dialog.showModal();
}
