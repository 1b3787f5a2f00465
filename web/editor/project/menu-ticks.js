// Which pages and sections are in the menu bar, and how the ticks change when a site grows
// from one page to two and back.
import { DEFAULT_SECTION_LABELS } from '../../document/enums.js';
import { sectionType } from '../../document/sections.js';
import { navEnabled, navSettings, siteSettings } from '../../document/settings.js';
import { allSections, pageList, sectionsOf, settingsToChange, sharedFooter } from '../../document/tree.js';
import { isNonBlank, isPlainObject } from '../../document/values.js';
import { isMenuItem } from '../../render/menu-entries.js';

/// Holds how many page and section entries new pages and automatic ticking fill the menu up to.
export const MENU_LIMIT = 8;

/// Holds the note shown when sections leave the menu because the site got a second page.
export const TICKS_SET_ASIDE_NOTE = 'Your menu bar now links to your pages. Your sections are still listed under each page:'
  + ' click Menu bar in the Layout list to tick any of them back in.';
/// Holds the note shown when the sections come back into the menu of a one-page site.
export const TICKS_RESTORED_NOTE = 'Your menu bar links to your sections again, as it did before you added pages.';
/// Holds the note shown when a new page finds the menu full.
export const MENU_FULL_NOTE = 'The menu bar is full, so this page is not in it. Click Menu bar in the Layout list to tick it in.';

/// Count the menu bar's page and section entries (links to other websites left out).
export function menuCount(doc) {
  const pages = pageList(doc);
  if (pages.length <= 1) return sectionsOf(pages[0]).filter(isMenuItem).length;
  const footer = sharedFooter(doc);
  return pages.reduce((count, page) => count + (isMenuItem(page) ? 1 : 0) + sectionsOf(page).filter(isMenuItem).length, 0)
    + (footer && isMenuItem(footer) ? 1 : 0);
}

/// Tell whether the menu bar is shown.
export function menuBarOn(doc) {
  return navEnabled(navSettings(siteSettings(doc)));
}

/// Return the stored menu bar settings for a change; missing ones are made as a bar that is off and sticky.
export function writableNav(doc) {
  const settings = settingsToChange(doc);
  if (!isPlainObject(settings.nav)) settings.nav = { enabled: false, sticky: true };
  return settings.nav;
}

/// Tick a page into the menu; a page without a label gets its name ("Untitled page" when blank).
export function tickPage(page) {
  page.inNav = true;
  if (!isNonBlank(page.navLabel)) page.navLabel = isNonBlank(page.name) ? page.name : 'Untitled page';
}

/// Tick a section into the menu; a section without a label gets the default name of its type.
export function tickSection(section) {
  section.inNav = true;
  const name = DEFAULT_SECTION_LABELS[sectionType(section)];
  if (!isNonBlank(section.navLabel) && name) section.navLabel = name;
}

/// Take the sections out of the menu as the site gets a second page, keeping their ids in
/// `nav.sectionTicks`; returns the note, or "".
export function setAsideSectionTicks(doc) {
  const ticked = allSections(doc).filter((section) => section.inNav === true);
  if (ticked.length === 0) {
    if (isPlainObject(doc.site.settings?.nav)) delete doc.site.settings.nav.sectionTicks;
    return '';
  }
  for (const section of ticked) delete section.inNav;
  writableNav(doc).sectionTicks = ticked.map((section) => section.id);
  return menuBarOn(doc) ? TICKS_SET_ASIDE_NOTE : '';
}

/// Tick the set-aside sections again as the site goes back to one page, unless a section was
/// ticked meanwhile; returns the note, or "".
export function restoreSectionTicks(doc) {
  const nav = doc.site.settings?.nav;
  if (!isPlainObject(nav) || !('sectionTicks' in nav)) return '';
  const stored = Array.isArray(nav.sectionTicks) ? nav.sectionTicks : [];
  delete nav.sectionTicks;
  const sections = allSections(doc);
  if (sections.some((section) => section.inNav === true)) return '';
  const back = sections.filter((section) => stored.includes(section.id));
  for (const section of back) section.inNav = true;
  return back.length > 0 && menuBarOn(doc) ? TICKS_RESTORED_NOTE : '';
}

/// Fill an empty menu as the menu bar is turned on: the first pages of a site of several pages,
/// or the about, services, gallery and contact sections of the page shown.
export function fillEmptyMenu(doc, page) {
  if (menuCount(doc) > 0) return;
  const pages = pageList(doc);
  if (pages.length > 1) {
    for (const each of pages.slice(0, MENU_LIMIT)) tickPage(each);
    return;
  }
  const kinds = ['about', 'services', 'gallery', 'contact'];
  for (const section of sectionsOf(page)) if (kinds.includes(sectionType(section))) tickSection(section);
}

/// Join the notes of one operation into the one text shown.
export function joinNotes(notes) {
  return notes.filter(Boolean).join(' ');
}
