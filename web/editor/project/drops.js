// Applying a drop: what a dragged palette item, element, row or section does to the document
// where it lands. Each drop is one undo step; a drop whose thing or target has gone since the
// drag began gives up and leaves the document as it was.
import { edit } from '../edit.js';
import { sectionType } from '../../document/sections.js';
import { currentPage, elementsOf, findElement, findRow, findSectionOnPage } from '../../document/tree.js';
import { isPlainObject } from '../../document/values.js';
import { state } from '../state.js';
import { equalWidths } from './elements.js';
import { emptySection, newElement, newRow } from './new-parts.js';

const ROW_LIMIT = 4;

const clampIndex = (index, list) => Math.max(0, Math.min(Number.isInteger(index) ? index : list.length, list.length));
const writableList = (holder, key) => {
  if (!Array.isArray(holder[key])) holder[key] = [];
  return holder[key];
};

/// Tell whether the dragged thing is a card (from the palette or moved).
export function draggingCard(doc, drag) {
  if (drag?.kind === 'palette-element') return drag.type === 'card';
  return drag?.kind === 'move-element' && findElement(doc, state.pageId, drag.id)?.element.type === 'card';
}

/// Tell whether an element takes drops beside it: it is in a row (not a card) of fewer than four elements.
export function takesSideDrops(doc, elementId) {
  const found = findElement(doc, state.pageId, elementId);
  return !!found && !found.card && elementsOf(found.row).length < ROW_LIMIT;
}

/// Apply a drop of `drag` (the drag state) on `target`: { kind: 'card', cardId, index }, { kind: 'rows',
/// sectionId, index }, { kind: 'sections', index }, { kind: 'empty', sectionId } or { kind: 'beside',
/// elementId, side }. The selection stays as it is. Returns true, or false when nothing changed.
export function applyDrop(drag, target) {
  if (!drag || !target || !DROPS[target.kind]) return false;
  if (target.kind === 'card' && draggingCard(state.doc, drag)) return false;
  if (target.kind === 'beside' && !takesSideDrops(state.doc, target.elementId)) return false;
  const { pageId } = state;
  return edit((doc) => DROPS[target.kind](doc, pageId, drag, target) !== false);
}

const DROPS = {
  card(doc, pageId, drag, { cardId, index }) {
    const card = findElement(doc, pageId, cardId);
    if (!card || card.element.type !== 'card' || !isPlainObject(card.element.props)) return false;
    let at = index;
    let element;
    if (drag.kind === 'palette-element') {
      element = newElement(drag.type, inHero(card.section));
    } else {
      const taken = takeOut(doc, pageId, drag);
      if (!taken) return false;
      element = taken.element;
      if (taken.card?.id === cardId && taken.index < at) at -= 1;
    }
    // Taking the element out cannot remove the card, but it may have moved it: find it again.
    const children = writableList(findElement(doc, pageId, cardId).element.props, 'children');
    element.colSpan = 12;
    if (isPlainObject(element.props)) delete element.props.blockPlace;
    children.splice(clampIndex(at, children), 0, element);
    return true;
  },

  rows(doc, pageId, drag, { sectionId, index }) {
    const found = findSectionOnPage(doc, pageId, sectionId);
    if (!found) return false;
    const rows = writableList(found.section, 'rows');
    if (drag.kind === 'move-row') return moveRow(doc, pageId, drag, found.section, index);
    let at = index;
    let element;
    if (drag.kind === 'palette-element') {
      element = newElement(drag.type, inHero(found.section));
    } else {
      const taken = takeOut(doc, pageId, drag);
      if (!taken) return false;
      element = taken.element;
      element.colSpan = 12;
      if (taken.removedRow && taken.section === found.section && taken.rowIndex < at) at -= 1;
    }
    rows.splice(clampIndex(at, rows), 0, newRow(element));
    return true;
  },

  sections(doc, pageId, drag, { index }) {
    const page = currentPage(doc, pageId);
    if (!page) return false;
    const sections = writableList(page, 'sections');
    if (drag.kind === 'palette-section') {
      sections.splice(clampIndex(index, sections), 0, emptySection());
      return true;
    }
    if (drag.kind !== 'move-section') return false;
    const found = findSectionOnPage(doc, pageId, drag.id);
    if (!found || found.shared) return false;
    const at = found.index < index ? index - 1 : index;
    if (at === found.index) return false;
    sections.splice(found.index, 1);
    sections.splice(clampIndex(at, sections), 0, found.section);
    return true;
  },

  empty(doc, pageId, drag, { sectionId }) {
    const found = findSectionOnPage(doc, pageId, sectionId);
    const element = found && droppedElement(doc, pageId, drag, found.section);
    if (!element) return false;
    element.colSpan = 12;
    writableList(found.section, 'rows').push(newRow(element));
    return true;
  },

  beside(doc, pageId, drag, { elementId, side }) {
    const before = findElement(doc, pageId, elementId);
    const element = before && droppedElement(doc, pageId, drag, before.section);
    if (!element) return false;
    const target = findElement(doc, pageId, elementId);
    if (!target || target.card) {
      element.colSpan = 12;
      writableList(before.section, 'rows').push(newRow(element));
      return true;
    }
    target.list.splice(target.index + (side === 'left' ? 0 : 1), 0, element);
    equalWidths(target.row);
    return true;
  },
};

const inHero = (section) => sectionType(section) === 'hero';

// A new element from the palette for that section, or the moved element taken out of its place.
function droppedElement(doc, pageId, drag, section) {
  if (drag.kind === 'palette-element') return newElement(drag.type, inHero(section));
  return takeOut(doc, pageId, drag)?.element ?? null;
}

// Take the moved element out of its place: a card's child leaves the card; a row left empty goes,
// any other row it left gets equal widths. Returns where it was, or null when it is gone.
function takeOut(doc, pageId, drag) {
  if (drag.kind !== 'move-element') return null;
  const found = findElement(doc, pageId, drag.id);
  if (!found) return null;
  found.list.splice(found.index, 1);
  const taken = { element: found.element, card: found.card, index: found.index, section: found.section, rowIndex: found.rowIndex, removedRow: false };
  if (found.card) return taken;
  if (elementsOf(found.row).length === 0) {
    found.section.rows.splice(found.rowIndex, 1);
    taken.removedRow = true;
  } else {
    equalWidths(found.row);
  }
  return taken;
}

// A row moves only within its own section; dropped where it stands, nothing changes.
function moveRow(doc, pageId, drag, section, index) {
  const found = findRow(doc, pageId, drag.id);
  if (!found || found.section !== section) return false;
  const at = found.index < index ? index - 1 : index;
  if (at === found.index) return false;
  section.rows.splice(found.index, 1);
  section.rows.splice(clampIndex(at, section.rows), 0, found.row);
  return true;
}
