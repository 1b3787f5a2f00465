// The row and element operations: add, copy and delete elements, delete rows, line rows up.
import { edit } from '../edit.js';
import { copyElement } from '../../document/copy.js';
import { readBlockPlace, readColSpan } from '../../document/elements.js';
import { sectionType } from '../../document/sections.js';
import { currentPage, elementsOf, findElement, findRow, findSectionOnPage, sectionsOf } from '../../document/tree.js';
import { endAboveFooter, isFooter } from './footer.js';
import { ELEMENT_TYPES, emptySection, newElement, newRow } from './new-parts.js';
import { clearSelection, selectPart, workPlace } from './selection.js';

export { newElement } from './new-parts.js';

const ROW_LIMIT = 4;
const ALIGNMENTS = ['middle', 'top', 'bottom', 'equal'];

/// Give every element of a row the same width: 12 for one, 6 for two, 4 for three, 3 for four.
export function equalWidths(row) {
  const elements = elementsOf(row);
  for (const element of elements) element.colSpan = Math.max(3, Math.floor(12 / elements.length));
}

/// Write the note of the row panel's "Line things up".
export function rowAlignNote(row) {
  return elementsOf(row).length >= 2
    ? 'Equal height makes everything in this row as tall as the tallest, which is what a row of cards wants.'
    : 'This row holds one thing, so lining up has nothing to work against yet. Put something beside it first.';
}

const inHero = (section) => sectionType(section) === 'hero';

// Where a clicked element goes: { list, at, section } among a card's children, or { section, rowAt }
// for a new row; from the selection, else the last section of the page shown (made when missing).
function placeForNew(doc, type, { selection, pageId }) {
  if (selection?.kind === 'element') {
    const found = findElement(doc, pageId, selection.id);
    if (found?.card && type !== 'card') return { list: found.list, at: found.index + 1, section: found.section };
    if (found) return { section: found.section, rowAt: found.rowIndex + 1 };
  } else if (selection?.kind === 'row') {
    const found = findRow(doc, pageId, selection.id);
    if (found) return { section: found.section, rowAt: found.index + 1 };
  } else if (selection?.kind === 'section') {
    const found = findSectionOnPage(doc, pageId, selection.id);
    if (found) return { section: found.section, rowAt: Infinity };
  }
  const page = currentPage(doc, pageId);
  return page ? { section: lastSectionAboveFooter(page), rowAt: Infinity } : null;
}

function lastSectionAboveFooter(page) {
  const above = sectionsOf(page).filter((section) => !isFooter(section));
  if (above.length > 0) return above.at(-1);
  if (!Array.isArray(page.sections)) page.sections = [];
  const section = emptySection();
  page.sections.splice(endAboveFooter(page), 0, section);
  return section;
}

/// Add a new element from the element list where the selection says; selects it. Returns { id }.
export function addElement(type) {
  if (!ELEMENT_TYPES.includes(type)) throw new Error(`The element list has no element called ${type}.`);
  const where = workPlace();
  return edit((doc) => {
    const place = placeForNew(doc, type, where);
    if (!place) return false;
    const element = newElement(type, inHero(place.section));
    if (place.list) {
      place.list.splice(place.at, 0, element);
    } else {
      if (!Array.isArray(place.section.rows)) place.section.rows = [];
      const rows = place.section.rows;
      rows.splice(Math.min(place.rowAt, rows.length), 0, newRow(element));
    }
    return { id: element.id };
  }, { after: ({ id }) => selectPart('element', id) });
}

/// Copy an element right after itself (in a full row: into a new row below, full width); selects the copy. Returns { id }.
export function duplicateElement(id) {
  const { pageId } = workPlace();
  return edit((doc) => {
    const found = findElement(doc, pageId, id);
    if (!found) return false;
    const copy = copyElement(found.element);
    if (found.card || found.list.length < ROW_LIMIT) {
      found.list.splice(found.index + 1, 0, copy);
      if (!found.card) equalWidths(found.row);
    } else {
      copy.colSpan = 12;
      const row = newRow(copy);
      if ('align' in found.row) row.align = found.row.align;
      found.section.rows.splice(found.rowIndex + 1, 0, row);
    }
    return { id: copy.id };
  }, { after: (copied) => selectPart('element', copied.id) });
}

/// Delete an element; an emptied row goes too, and left-placed elements that no longer fill the line widen the last one.
export function deleteElement(id) {
  const { pageId } = workPlace();
  return edit((doc) => {
    const found = findElement(doc, pageId, id);
    if (!found) return false;
    found.list.splice(found.index, 1);
    if (!found.card) fillTheLine(found);
    return true;
  }, { after: clearSelection });
}

function fillTheLine({ section, row }) {
  const left = elementsOf(row);
  if (left.length === 0) {
    section.rows.splice(section.rows.indexOf(row), 1);
    return;
  }
  if (!left.every((element) => readBlockPlace(element) === 'left')) return;
  const total = left.reduce((sum, element) => sum + readColSpan(element), 0);
  const last = left.at(-1);
  if (total < 12) last.colSpan = readColSpan(last) + 12 - total;
}

/// Delete a row and everything in it; clears the selection.
export function deleteRow(id) {
  const { pageId } = workPlace();
  return edit((doc) => {
    const found = findRow(doc, pageId, id);
    if (!found) return false;
    found.section.rows.splice(found.index, 1);
    return true;
  }, { after: clearSelection });
}

/// Line a row's elements up: "middle" (stored as no `align`), "top", "bottom" or "equal"; false when it is so already.
export function setRowAlign(id, align) {
  if (!ALIGNMENTS.includes(align)) throw new Error(`A row cannot line up as ${align}.`);
  const { pageId } = workPlace();
  return edit((doc) => {
    const row = findRow(doc, pageId, id)?.row;
    const stored = align === 'middle' ? undefined : align;
    if (!row || row.align === stored) return false;
    if (stored) row.align = stored;
    else delete row.align;
    return true;
  });
}
