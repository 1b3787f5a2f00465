// What the section panel says about a section's kind and name.
import { sectionType } from '../../document/sections.js';
import { allSections, elementsOf, findSectionOnPage, pageList, rowsOf } from '../../document/tree.js';
import { isFooter } from './footer.js';
import { menuBarOn } from './menu-ticks.js';

/// Give the kind a section shows as in the section type list: "hero", "footer" or "custom".
export function sectionKind(section) {
  const type = sectionType(section);
  return type === 'hero' || type === 'footer' ? type : 'custom';
}

/// Tell whether a section holds no element at all.
export function isEmptySection(section) {
  return rowsOf(section).every((row) => elementsOf(row).length === 0);
}

/// Write the note under a section's type list; "" when the section is not on the page shown.
export function sectionKindNote(doc, pageId, sectionId) {
  const found = findSectionOnPage(doc, pageId, sectionId);
  if (!found) return '';
  const { section } = found;
  if (found.shared) return 'Choose Section or Hero to bring it back onto this page. Your other pages will then have no footer.';
  if (isFooter(section)) return 'Choose Section or Hero to make it an ordinary part of the page again.';
  let note = '';
  if (sectionKind(section) === 'hero') note = 'New text in a hero starts centered. ';
  else if (isEmptySection(section)) {
    note = 'Hero turns this empty section into an opening band, with a headline and a short line to type over. ';
  }
  const where = pageList(doc).length > 1 ? 'every page' : 'the page';
  const otherFooter = allSections(doc).some((other) => other !== section && isFooter(other));
  return `${note}Footer moves it to the bottom of ${where}`
    + (otherFooter ? ', and the footer you have now becomes an ordinary section.' : '.');
}

/// Write the note under a section's name field.
export function sectionNameNote(doc, section) {
  return section?.inNav === true && menuBarOn(doc)
    ? 'The menu shows this name. Changing it here changes it in the menu bar too.'
    : 'Only you see this name, in the builder. If you put the section in the menu, the menu shows it.';
}
