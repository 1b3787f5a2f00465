/// Make a new id: the prefix ("pg", "sec", "row", "el"), the time in base 36 and five random base-36 digits.
export function makeId(prefix) {
  const random = Math.random().toString(36).slice(2, 7).padEnd(5, '0');
  return `${prefix}-${Date.now().toString(36)}-${random}`;
}


// Letters, digits, "_" and "-": what the id maker, the templates and page links use. An id is
// written into attributes and links as it stands, so nothing else may pass.
const ID_FORM = /^[A-Za-z0-9_-]{1,100}$/;

/// Tell whether a value is an id of the form the builder writes.
export function isIdForm(value) {
  return typeof value === 'string' && ID_FORM.test(value);
}
