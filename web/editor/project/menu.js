// The menu bar's own operations: turning it on and off, and ticking pages and sections into it.
import { edit } from '../edit.js';
import { currentPage, findSection, pageList } from '../../document/tree.js';
import { state } from '../state.js';
import { fillEmptyMenu, menuBarOn, tickPage, tickSection, writableNav } from './menu-ticks.js';

/// Turn the menu bar on or off; turning it on with an empty menu fills the menu. False when it is so already.
/// `options` are those of the edit (`stepAfter`).
export function setMenuBarEnabled(enabled, options) {
  const { pageId } = state;
  return edit((doc) => {
    if (menuBarOn(doc) === enabled) return false;
    writableNav(doc).enabled = enabled;
    if (enabled) fillEmptyMenu(doc, currentPage(doc, pageId));
    return true;
  }, options);
}

/// Tick a page into the menu or out of it; a page ticked in without a label gets its name.
export function setPageInMenu(pageId, ticked, options) {
  return edit((doc) => {
    const page = pageList(doc).find((each) => each.id === pageId);
    if (!page || (page.inNav === true) === ticked) return false;
    if (ticked) tickPage(page);
    else page.inNav = false;
    return true;
  }, options);
}

/// Tick a section of any page into the menu or out of it; a section ticked in without a label gets the default name of its type.
export function setSectionInMenu(sectionId, ticked, options) {
  const { pageId } = state;
  return edit((doc) => {
    const section = findSection(doc, pageId, sectionId)?.section;
    if (!section || (section.inNav === true) === ticked) return false;
    if (ticked) tickSection(section);
    else delete section.inNav;
    return true;
  }, options);
}
