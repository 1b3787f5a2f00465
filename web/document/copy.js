// Copies of document parts. The document is plain JSON, so a structural copy is a full copy.
import { makeId } from './ids.js';
import { isPlainObject } from './values.js';

/// Make a structural copy of plain objects and arrays (undo snapshots, copied sections, elements and pages).
export function deepCopy(value) {
  if (Array.isArray(value)) return value.map(deepCopy);
  if (!isPlainObject(value)) return value;
  // fromEntries keeps a key named "__proto__" as a key instead of setting the prototype.
  return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, deepCopy(item)]));
}

/// Copy an element with a new "el" id, and new ids for its card children.
export function copyElement(element) {
  const copy = deepCopy(element);
  renewElementIds(copy);
  return copy;
}

/// Copy a section with a new "sec" id, new "row" ids and new "el" ids for every element and card child.
export function copySection(section) {
  const copy = deepCopy(section);
  if (!isPlainObject(copy)) return copy;
  copy.id = makeId('sec');
  for (const row of Array.isArray(copy.rows) ? copy.rows : []) {
    if (!isPlainObject(row)) continue;
    row.id = makeId('row');
    for (const element of Array.isArray(row.elements) ? row.elements : []) renewElementIds(element);
  }
  return copy;
}

function renewElementIds(element) {
  if (!isPlainObject(element)) return;
  element.id = makeId('el');
  const children = element.type === 'card' && isPlainObject(element.props) ? element.props.children : null;
  for (const child of Array.isArray(children) ? children : []) if (isPlainObject(child)) child.id = makeId('el');
}
