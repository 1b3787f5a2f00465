// The footer rules: a page keeps its footer as its last section, and a site of several pages
// shares one footer (`site.footer`) that shows at the bottom of every page.
import { sectionType } from '../../document/sections.js';
import { pageList, sharedFooter } from '../../document/tree.js';
import { isPlainObject } from '../../document/values.js';

/// Holds the note shown when the first page's footer starts showing on every page.
export const FOOTER_SHARED_NOTE = 'Your footer now shows at the bottom of every page. Change it on any page and every page changes.';

/// Tell whether a section is a footer.
export const isFooter = (section) => isPlainObject(section) && sectionType(section) === 'footer';

/// Return the index of a page's own footer among its sections, or -1.
export function pageFooterIndex(page) {
  return Array.isArray(page?.sections) ? page.sections.findIndex(isFooter) : -1;
}

/// Return where a section goes at the end of a page: above its footer when it has one.
export function endAboveFooter(page) {
  const footer = pageFooterIndex(page);
  return footer >= 0 ? footer : page.sections.length;
}

/// Make the first page's closing footer the shared footer of a site that now has several pages; returns the note, or "".
export function footerBecomesShared(doc) {
  if (sharedFooter(doc)) return '';
  const sections = pageList(doc)[0]?.sections;
  if (!Array.isArray(sections) || !isFooter(sections.at(-1))) return '';
  doc.site.footer = sections.pop();
  return FOOTER_SHARED_NOTE;
}

/// Put the shared footer back at the end of the only page left.
export function footerBackToPage(doc) {
  const footer = sharedFooter(doc);
  delete doc.site.footer;
  const page = pageList(doc)[0];
  if (!footer || !page) return;
  if (!Array.isArray(page.sections)) page.sections = [];
  page.sections.push(footer);
}
