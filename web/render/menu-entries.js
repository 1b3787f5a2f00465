// The entries of the menu bar: ticked pages and sections, then links to other websites.
import { pageList, sectionsOf, sharedFooter } from '../document/tree.js';
import { navExtraLinks, navSettings } from '../document/settings.js';
import { isNonBlank } from '../document/values.js';
import { safeHref } from '../document/links.js';
import { resolveLink } from './links.js';

/// Tell whether a page or section is a menu item: ticked, with a label that is not blank.
export const isMenuItem = (thing) => thing.inNav === true && isNonBlank(thing.navLabel);

const sectionEntries = (sections) => sections.filter(isMenuItem)
  .map((section) => ({ href: '#' + section.id, label: section.navLabel.trim() }));

/// List the menu entries for the page being rendered: { href, label, current, newTab }, hrefs
/// resolved against that page ("#" when a link resolves to nothing).
export function menuEntries(ctx) {
  const pages = pageList(ctx.doc);
  let entries;
  if (pages.length <= 1) {
    entries = sectionEntries(sectionsOf(pages[0]));
  } else {
    entries = pages.flatMap((page) => [
      ...(isMenuItem(page)
        ? [{ href: 'page:' + page.id, label: page.navLabel.trim(), current: page.id === ctx.page.id }] : []),
      ...sectionEntries(sectionsOf(page)),
    ]);
    const footer = sharedFooter(ctx.doc);
    if (footer) entries.push(...sectionEntries([footer]));
  }
  const extra = navExtraLinks(navSettings(ctx.settings))
    .map((link) => ({ href: safeHref(link.link), label: link.text.trim(), newTab: link.newTab }))
    .filter((link) => link.href && link.label);
  return [...entries, ...extra].map((entry) => ({ ...entry, href: resolveLink(entry.href, ctx) || '#' }));
}
