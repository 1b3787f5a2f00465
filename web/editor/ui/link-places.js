// Where an internal link points, and the places of a page a link can point at: the lists of
// the link fields and of the link dialog. Pure, so Node checks them without a page.
import { sectionLabel } from '../../document/sections.js';
import { currentPage, findSection, pageList, sectionsShownOn, sharedFooter } from '../../document/tree.js';

const text = (value) => (typeof value === 'string' ? value.trim() : '');

/// Name a page as the lists show it: its name, or "Untitled page" when blank.
export function pageName(page) {
  return text(page?.name) || 'Untitled page';
}

/// Find where a stored href points: { page, pageMissing, sectionMissing, section }; links that are not
/// internal, and missing targets, give the current page.
export function linkPlace(doc, pageId, href) {
  const value = text(href);
  const here = currentPage(doc, pageId);
  if (/^page:/i.test(value)) {
    const page = pageList(doc).find((candidate) => candidate.id === value.slice(5));
    return page ? { page, pageMissing: false, sectionMissing: false, section: null } : { page: here, pageMissing: true, sectionMissing: false, section: null };
  }
  if (value.length > 1 && value.startsWith('#')) {
    const found = findSection(doc, pageId, value.slice(1));
    if (found) return { page: found.page, pageMissing: false, sectionMissing: false, section: found.section };
    return { page: here, pageMissing: false, sectionMissing: true, section: null };
  }
  return { page: here, pageMissing: false, sectionMissing: false, section: null };
}

/// List the place entries of a page for a stored href as [value, label] pairs: the sections shown on
/// the page, led by "Top of the page" on a multi-page site, and by an entry for a deleted target or an empty href.
export function placeEntries(doc, page, href, { pageMissing = false, sectionMissing = false } = {}) {
  const value = text(href);
  const multiPage = pageList(doc).length > 1;
  const footer = sharedFooter(doc);
  const entries = sectionsShownOn(doc, page).map((section, index) => [
    '#' + section.id, sectionLabel(section, index + 1, section === footer),
  ]);
  if (multiPage && !pageMissing && page) entries.unshift(['page:' + page.id, 'Top of the page']);
  if (sectionMissing) entries.unshift([value, 'That section has been deleted']);
  if (pageMissing && !multiPage) entries.unshift([value, 'That page has been deleted']);
  if (!value) entries.unshift(['', 'Choose a section…']);
  return entries;
}

/// List the pages as [id, name] pairs for a page list: the current page first, named with " (this page)".
export function pageEntries(doc, pageId) {
  const here = currentPage(doc, pageId);
  const others = pageList(doc).filter((page) => page !== here);
  return [...(here ? [[here.id, `${pageName(here)} (this page)`]] : []), ...others.map((page) => [page.id, pageName(page)])];
}
