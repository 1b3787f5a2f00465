// Finding and visiting things in a site document. Every walk skips entries that are not
// plain objects, so a crafted file can never make one throw. Indexes and lists returned by
// the finders are those of the stored arrays, so callers can splice them.
import { isPlainObject, objectToChange, objectsOf } from './values.js';

/// Return the site's settings for a change, made an object first when they are not one.
export function settingsToChange(doc) {
  return objectToChange(doc.site, 'settings');
}

/// List the pages of a document in order (plain objects only; a new array).
export function pageList(doc) {
  return objectsOf(doc?.site?.pages);
}

/// Return the page with the given id, or else the first page; null when there is none.
export function currentPage(doc, pageId) {
  const pages = pageList(doc);
  return pages.find((page) => page.id === pageId) ?? pages[0] ?? null;
}

/// Return the shared footer section when the site has one, else null.
export function sharedFooter(doc) {
  const footer = doc?.site?.footer;
  return isPlainObject(footer) ? footer : null;
}

/// List a page's sections (plain objects only).
export function sectionsOf(page) {
  return objectsOf(page?.sections);
}

/// List a section's rows (plain objects only).
export function rowsOf(section) {
  return objectsOf(section?.rows);
}

/// List a row's elements (plain objects only).
export function elementsOf(row) {
  return objectsOf(row?.elements);
}

/// List a card's children (plain objects only); an element that is not a card has none.
export function cardChildren(element) {
  return element?.type === 'card' && isPlainObject(element.props) ? objectsOf(element.props.children) : [];
}

/// List every section of the site: each page's sections in page order, then the shared footer.
export function allSections(doc) {
  const footer = sharedFooter(doc);
  return [...pageList(doc).flatMap(sectionsOf), ...(footer ? [footer] : [])];
}

/// List the sections shown on a page: its own sections, then the shared footer.
export function sectionsShownOn(doc, page) {
  const footer = sharedFooter(doc);
  return [...sectionsOf(page), ...(footer ? [footer] : [])];
}

/// Find a section of the current page by id: { section, index } or, for the shared footer, { section, index: -1, shared: true }.
export function findSectionOnPage(doc, pageId, sectionId) {
  const page = currentPage(doc, pageId);
  const list = Array.isArray(page?.sections) ? page.sections : [];
  const index = list.findIndex((section) => isPlainObject(section) && section.id === sectionId);
  if (index >= 0) return { section: list[index], index, shared: false };
  const footer = sharedFooter(doc);
  return footer && footer.id === sectionId ? { section: footer, index: -1, shared: true } : null;
}

/// Find a section anywhere by id: { section, page, index, shared }; the shared footer reports the current page.
export function findSection(doc, pageId, sectionId) {
  for (const page of pageList(doc)) {
    const index = page.sections?.findIndex?.((section) => isPlainObject(section) && section.id === sectionId) ?? -1;
    if (index >= 0) return { section: page.sections[index], page, index, shared: false };
  }
  const footer = sharedFooter(doc);
  return footer && footer.id === sectionId
    ? { section: footer, page: currentPage(doc, pageId), index: -1, shared: true }
    : null;
}

/// Find a row by id among the sections shown on the current page: { section, row, index }.
export function findRow(doc, pageId, rowId) {
  for (const section of sectionsShownOn(doc, currentPage(doc, pageId))) {
    const rows = Array.isArray(section.rows) ? section.rows : [];
    const index = rows.findIndex((row) => isPlainObject(row) && row.id === rowId);
    if (index >= 0) return { section, row: rows[index], index };
  }
  return null;
}

/// Find an element by id among the sections shown on the current page, card children included:
/// { section, row, rowIndex, list, element, index, card } where list holds the element and card is its parent card or null.
export function findElement(doc, pageId, elementId) {
  for (const section of sectionsShownOn(doc, currentPage(doc, pageId))) {
    const rows = Array.isArray(section.rows) ? section.rows : [];
    for (let rowIndex = 0; rowIndex < rows.length; rowIndex++) {
      const row = rows[rowIndex];
      if (!isPlainObject(row) || !Array.isArray(row.elements)) continue;
      const found = findIn(row.elements, elementId, null) ?? findInCards(row.elements, elementId);
      if (found) return { section, row, rowIndex, ...found };
    }
  }
  return null;
}

function findInCards(elements, elementId) {
  for (const card of elements) {
    const found = cardChildren(card).length ? findIn(card.props.children, elementId, card) : null;
    if (found) return found;
  }
  return null;
}

function findIn(list, elementId, card) {
  const index = list.findIndex((el) => isPlainObject(el) && el.id === elementId);
  return index >= 0 ? { list, element: list[index], index, card } : null;
}

/// Call visitor(element, row, section, card, page) for every element of every page and of the
/// shared footer (page null there), and for every child of every card (card its parent, else null).
export function visitElements(doc, visitor) {
  const visitSection = (section, page) => {
    for (const row of rowsOf(section)) {
      for (const element of elementsOf(row)) {
        visitor(element, row, section, null, page);
        for (const child of cardChildren(element)) visitor(child, row, section, element, page);
      }
    }
  };
  for (const page of pageList(doc)) for (const section of sectionsOf(page)) visitSection(section, page);
  const footer = sharedFooter(doc);
  if (footer) visitSection(footer, null);
}

// Every element of the site, card children included, that passes the test.
function elementsWhere(doc, test) {
  const found = [];
  visitElements(doc, (element) => { if (test(element)) found.push(element); });
  return found;
}

/// List every text element of the site, card children included.
export function textElements(doc) {
  return elementsWhere(doc, (el) => el.type === 'text');
}

/// List every image element of the site, card children included.
export function imageElements(doc) {
  return elementsWhere(doc, (el) => el.type === 'image');
}

/// List the one to three button items of a button element's props: the props themselves, then up to two plain objects of `more`.
export function buttonItemsOf(props) {
  if (!isPlainObject(props)) return [{}];
  return [props, ...objectsOf(props.more).slice(0, 2)];
}

/// List every button element of the site, card children included.
export function buttonElements(doc) {
  return elementsWhere(doc, (el) => el.type === 'button');
}

/// List every button item of every button element of the site, card children included.
export function buttonItems(doc) {
  return buttonElements(doc).flatMap((el) => buttonItemsOf(el.props));
}
