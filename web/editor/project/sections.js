// The section operations: add, copy, delete, move, share the footer, change the kind and the name.
import { edit, editInStep } from '../edit.js';
import { copySection } from '../../document/copy.js';
import { DEFAULT_SECTION_LABELS } from '../../document/enums.js';
import { sectionType } from '../../document/sections.js';
import { allSections, currentPage, findSectionOnPage, pageList, sharedFooter } from '../../document/tree.js';
import { isPlainObject } from '../../document/values.js';
import { state } from '../state.js';
import { endAboveFooter, isFooter, pageFooterIndex } from './footer.js';
import { emptySection, heroRows } from './new-parts.js';
import { shownPageName } from './pages.js';
import { isEmptySection, sectionKind } from './section-notes.js';
import { clearSelection, selectPart, selectedSection, workPlace } from './selection.js';

const KINDS = ['hero', 'custom', 'footer'];

// The page shown, with a sections list to change (made when a file had none).
function shownPage(doc, pageId) {
  const page = currentPage(doc, pageId);
  if (page && !Array.isArray(page.sections)) page.sections = [];
  return page;
}

/// Add an empty section after the selected one (never below the page's footer), or at the end of the page; selects it.
export function addSection() {
  const where = workPlace();
  return edit((doc) => {
    const page = shownPage(doc, where.pageId);
    if (!page) return false;
    const selected = selectedSection(doc, where);
    const footer = pageFooterIndex(page);
    let at = selected && !selected.shared ? selected.index + 1 : endAboveFooter(page);
    if (footer >= 0 && at > footer) at = footer;
    const section = emptySection();
    page.sections.splice(at, 0, section);
    return { id: section.id };
  }, { after: (added) => selectPart('section', added.id) });
}

/// Copy a section of the page shown (not the shared footer): below it, or above it for a footer,
/// whose copy is an ordinary section; selects the copy. Returns { id } or false.
export function duplicateSection(id) {
  const { pageId } = workPlace();
  return edit((doc) => {
    const found = findSectionOnPage(doc, pageId, id);
    if (!found || found.shared) return false;
    const copy = copySection(found.section);
    delete copy.inNav;
    const footer = isFooter(found.section);
    if (footer) copy.sectionType = 'custom';
    shownPage(doc, pageId).sections.splice(footer ? found.index : found.index + 1, 0, copy);
    return { id: copy.id };
  }, { after: (copied) => selectPart('section', copied.id) });
}

/// Delete a section of the page shown, or the shared footer from every page; clears the selection.
export function deleteSection(id) {
  const { pageId } = workPlace();
  return edit((doc) => {
    const found = findSectionOnPage(doc, pageId, id);
    if (!found) return false;
    if (found.shared) delete doc.site.footer;
    else shownPage(doc, pageId).sections.splice(found.index, 1);
    return true;
  }, { after: clearSelection });
}

/// Move a section one place up (-1) or down (+1) past a neighbour that is not a footer; footers never move.
export function moveSection(id, direction) {
  const { pageId } = workPlace();
  return edit((doc) => {
    const found = findSectionOnPage(doc, pageId, id);
    if (!found || found.shared || isFooter(found.section) || Math.abs(direction) !== 1) return false;
    const sections = shownPage(doc, pageId).sections;
    const to = found.index + direction;
    if (!isPlainObject(sections[to]) || isFooter(sections[to])) return false;
    [sections[found.index], sections[to]] = [sections[to], sections[found.index]];
    return { id };
  }, { after: () => selectPart('section', id) });
}

/// Move a section of the page shown to another page, above that page's footer: { flash } to show, or false.
export function moveSectionToPage(id, pageId) {
  const { pageId: shown } = workPlace();
  return edit((doc) => {
    const found = findSectionOnPage(doc, shown, id);
    const from = shownPage(doc, shown);
    const to = pageList(doc).find((page) => page.id === pageId);
    if (!found || found.shared || !to || to === from) return false;
    from.sections.splice(found.index, 1);
    if (!Array.isArray(to.sections)) to.sections = [];
    to.sections.splice(isFooter(found.section) ? to.sections.length : endAboveFooter(to), 0, found.section);
    return { flash: `Moved to the page "${shownPageName(to)}".` };
  }, { after: clearSelection });
}

/// Make a page's footer the shared footer of a site of several pages that has none yet.
export function shareFooter(id) {
  const { pageId } = workPlace();
  return edit((doc) => {
    const found = findSectionOnPage(doc, pageId, id);
    if (!found || found.shared || !isFooter(found.section) || pageList(doc).length < 2 || sharedFooter(doc)) return false;
    shownPage(doc, pageId).sections.splice(found.index, 1);
    doc.site.footer = found.section;
    return true;
  });
}

/// Change a section's kind to "hero", "custom" or "footer", with the footer and hero rules; false when it is that kind already.
export function setSectionKind(id, kind) {
  if (!KINDS.includes(kind)) throw new Error(`A section cannot become a ${kind}.`);
  const { pageId } = workPlace();
  return edit((doc) => {
    const found = findSectionOnPage(doc, pageId, id);
    if (!found || sectionKind(found.section) === kind) return false;
    const { section } = found;
    const name = DEFAULT_SECTION_LABELS[sectionType(section)];
    if (typeof section.navLabel !== 'string' && sectionType(section) !== 'hero' && name) section.navLabel = name;
    const page = shownPage(doc, pageId);
    if (kind === 'footer') {
      for (const other of allSections(doc)) if (other !== section && isFooter(other)) becomeOrdinary(doc, other, page);
      page.sections.splice(page.sections.indexOf(section), 1);
      if (pageList(doc).length > 1) doc.site.footer = section;
      else page.sections.push(section);
    } else {
      if (found.shared) becomeOrdinary(doc, section, page);
      if (kind === 'hero' && isEmptySection(section)) {
        section.rows = heroRows();
        section.padding = 'large';
      }
    }
    section.sectionType = kind;
    return true;
  });
}

// A footer becomes an ordinary section; the shared footer comes onto the page shown, at its end.
function becomeOrdinary(doc, section, page) {
  section.sectionType = 'custom';
  if (section !== sharedFooter(doc)) return;
  delete doc.site.footer;
  page.sections.push(section);
}

/// Set a section's name (its menu label, any text) as its field is typed in, one undo step per section.
export function setSectionName(id, name) {
  const found = findSectionOnPage(state.doc, state.pageId, id);
  if (!found || typeof name !== 'string' || found.section.navLabel === name) return false;
  return editInStep(() => {
    found.section.navLabel = name;
    return true;
  }, { step: 'section-name:' + id });
}
