// Ids as a read document holds them: everything after reading writes ids into markup, links
// and lookups as they stand, so a file's page, section, row and element ids must be strings of
// the id form, and each used once: two things of one id would be drawn, selected and edited as
// one. A thing whose id is anything else, or whose id came earlier, gets a new one and keeps its content.
import { isIdForm, makeId } from './ids.js';
import { cardChildren, elementsOf, pageList, rowsOf, sectionsOf } from './tree.js';
import { isPlainObject } from './values.js';

function ensureId(thing, prefix, seen) {
  while (!isIdForm(thing.id) || seen.has(thing.id)) thing.id = makeId(prefix);
  seen.add(thing.id);
}

function repairSection(section, seen) {
  ensureId(section, 'sec', seen);
  for (const row of rowsOf(section)) {
    ensureId(row, 'row', seen);
    for (const element of elementsOf(row)) {
      ensureId(element, 'el', seen);
      for (const child of cardChildren(element)) ensureId(child, 'el', seen);
    }
  }
}

/// Give a new id to every page, section (the shared footer too), row, element and card child whose
/// id is not of the id form or was used before it. Pages keep theirs first, since "page:" links name them.
export function repairIds(site) {
  const seen = new Set();
  const pages = pageList({ site });
  for (const page of pages) ensureId(page, 'pg', seen);
  for (const page of pages) for (const section of sectionsOf(page)) repairSection(section, seen);
  if (isPlainObject(site.footer)) repairSection(site.footer, seen);
}
