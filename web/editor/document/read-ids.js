// Ids as a read document holds them: everything after reading writes ids into markup, links
// and lookups as they stand, so a file's page, section, row and element ids must be strings of
// the id form. A thing whose id is anything else gets a new one and keeps its content.
import { isIdForm, makeId } from './ids.js';
import { cardChildren, elementsOf, pageList, rowsOf, sectionsOf } from './tree.js';
import { isPlainObject } from './values.js';

function ensureId(thing, prefix) {
  if (!isIdForm(thing.id)) thing.id = makeId(prefix);
}

function repairSection(section) {
  ensureId(section, 'sec');
  for (const row of rowsOf(section)) {
    ensureId(row, 'row');
    for (const element of elementsOf(row)) {
      ensureId(element, 'el');
      for (const child of cardChildren(element)) ensureId(child, 'el');
    }
  }
}

/// Give a new id to every page, section (the shared footer too), row, element and card child whose id is not of the id form.
export function repairIds(site) {
  for (const page of pageList({ site })) {
    ensureId(page, 'pg');
    for (const section of sectionsOf(page)) repairSection(section);
  }
  if (isPlainObject(site.footer)) repairSection(site.footer);
}
