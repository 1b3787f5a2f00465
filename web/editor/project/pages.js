// The page operations: show, add, copy, move, delete and rename pages, and their descriptions.
import { closeStep, edit, editInStep } from '../edit.js';
import { makeId } from '../../document/ids.js';
import { siteSettings } from '../../document/settings.js';
import { currentPage, pageList } from '../../document/tree.js';
import { isNonBlank } from '../../document/values.js';
import { state, view } from '../state.js';
import { BUSINESS_NAMES } from '../../document/business-names.js';
import { footerBackToPage, footerBecomesShared } from './footer.js';
import {
  MENU_FULL_NOTE, MENU_LIMIT, joinNotes, menuBarOn, menuCount, restoreSectionTicks, setAsideSectionTicks, tickPage,
} from './menu-ticks.js';
import { emptySection } from './new-parts.js';
import { pageCopy } from './page-copy.js';
import { clearSelection } from './selection.js';

export { menuCount } from './menu-ticks.js';

const TAB_LIMIT = 20;
const DESCRIPTION_LIMIT = 160;

/// Give the label of a page's tab: the name ("Untitled page" when blank), cut to 19 characters and "…" when longer than 20.
export function tabLabel(name) {
  const label = isNonBlank(name) ? name : 'Untitled page';
  const characters = Array.from(label);
  return characters.length <= TAB_LIMIT ? label : characters.slice(0, TAB_LIMIT - 1).join('').trimEnd() + '…';
}

/// Give a page's name as the person sees it: "Untitled page" when blank.
export function shownPageName(page) {
  return isNonBlank(page?.name) ? page.name : 'Untitled page';
}

/// Give the question of the delete-page dialog for a page: { title, text, confirm }.
export function deletePageQuestion(page) {
  return {
    title: 'Delete this page?',
    text: `The page "${shownPageName(page)}" and everything on it will be deleted. Undo brings it back.`,
    confirm: 'Delete page',
  };
}

const pageIndex = (doc, pageId) => (Array.isArray(doc.site?.pages) ? doc.site.pages : [])
  .findIndex((page) => page?.id === pageId);

/// Show a page on the canvas: not a change of the document. Returns false when it is missing or shown already.
export function showPage(pageId) {
  const page = pageList(state.doc).find((each) => each.id === pageId);
  if (!page || page === currentPage(state.doc, state.pageId)) return false;
  view.endInPlaceEdit();
  closeStep();
  state.pageId = page.id;
  clearSelection();
  view.redraw();
  view.rebuildPanel();
  return true;
}

// Whether the only page still carries a name that says nothing about it being the home page.
function mayBecomeHome(doc, page) {
  const name = typeof page.name === 'string' ? page.name.trim() : '';
  const siteName = siteSettings(doc).siteName;
  return ['', 'My Site', 'Home', ...Object.values(BUSINESS_NAMES)].includes(name)
    || (isNonBlank(siteName) && name === siteName.trim());
}

// Rename a page; a menu label that was the same as the name follows it.
function renameTo(page, name) {
  if (typeof page.navLabel === 'string' && page.navLabel === page.name) page.navLabel = name;
  page.name = name;
}

// The site goes from one page to two: the section ticks are set aside and the footer is shared. Returns the notes.
function growToTwoPages(doc) {
  return [setAsideSectionTicks(doc), footerBecomesShared(doc)];
}

// The home page joins the menu the first time pages are added, unless it was ever ticked or unticked.
function tickHomePageOnce(doc) {
  const first = pageList(doc)[0];
  if (first.inNav === undefined && menuCount(doc) < MENU_LIMIT) tickPage(first);
}

/// Add a page at the end and show it: { pageId, notes } with the notes for the Pages group ("" for none).
export function addPage() {
  return edit((doc) => {
    const pages = doc.site?.pages;
    if (!Array.isArray(pages)) return false;
    const only = pageList(doc);
    if (only.length === 1 && mayBecomeHome(doc, only[0])) renameTo(only[0], 'Home');
    const page = { id: makeId('pg'), name: 'New page', sections: [emptySection()] };
    pages.push(page);
    const notes = pageList(doc).length === 2 ? growToTwoPages(doc) : [];
    tickHomePageOnce(doc);
    if (menuCount(doc) < MENU_LIMIT) {
      page.navLabel = 'New page';
      page.inNav = true;
    } else if (menuBarOn(doc)) {
      notes.push(MENU_FULL_NOTE);
    }
    return { pageId: page.id, notes: joinNotes(notes) };
  }, { after: showAfterChange });
}

// The page an operation added, copied or left shown becomes the one shown, with nothing selected when it changed.
function showAfterChange({ pageId }) {
  if (state.pageId === pageId) return;
  state.pageId = pageId;
  clearSelection();
}

/// Copy a page right after itself and show the copy: { pageId, notes }, false when the page is missing.
export function copyPage(pageId) {
  return edit((doc) => {
    const index = pageIndex(doc, pageId);
    if (index < 0) return false;
    const notes = [];
    if (pageList(doc).length === 1) {
      notes.push(...growToTwoPages(doc));
      tickHomePageOnce(doc);
    }
    const copy = pageCopy(doc.site.pages[index]);
    doc.site.pages.splice(index + 1, 0, copy);
    return { pageId: copy.id, notes: joinNotes(notes) };
  }, { after: showAfterChange });
}

/// Move a page to a place (1-based) after the home page; false when it is the home page, missing or there already.
export function movePage(pageId, place) {
  return edit((doc) => {
    const pages = doc.site.pages;
    const index = pageIndex(doc, pageId);
    if (index <= 0) return false;
    const wanted = Math.round(Number(place)) - 1;
    const target = Math.min(Math.max(Number.isFinite(wanted) ? wanted : 0, 1), pages.length - 1);
    if (target === index) return false;
    pages.splice(target, 0, ...pages.splice(index, 1));
    return true;
  });
}

/// Delete a page other than the home page: { pageId, notes } with the page now shown; false when not allowed.
export function deletePage(pageId) {
  const shown = state.pageId;
  return edit((doc) => {
    const pages = doc.site.pages;
    const index = pageIndex(doc, pageId);
    if (index <= 0) return false;
    const wasShown = currentPage(doc, shown) === pages[index];
    pages.splice(index, 1);
    const notes = [];
    if (pageList(doc).length === 1) {
      footerBackToPage(doc);
      notes.push(restoreSectionTicks(doc));
    }
    return { pageId: wasShown ? pages[index - 1]?.id ?? pageList(doc)[0].id : shown, notes: joinNotes(notes) };
  }, { after: showAfterChange });
}

/// Rename a page as its name field is typed in (one undo step per page); the menu label follows a label that matched.
export function renamePage(pageId, name) {
  const page = pageList(state.doc).find((each) => each.id === pageId);
  if (!page || typeof name !== 'string' || page.name === name) return false;
  return editInStep(() => {
    renameTo(page, name);
    return true;
  }, { step: 'page-name:' + pageId });
}

// A description as stored: at most 160 characters, and none when blank.
const storedDescription = (text) => (isNonBlank(text) ? Array.from(text).slice(0, DESCRIPTION_LIMIT).join('') : undefined);

/// Set a page's description as its field is typed in (one undo step per page); a blank text removes it.
export function setPageDescription(pageId, text) {
  const page = pageList(state.doc).find((each) => each.id === pageId);
  const description = storedDescription(text);
  if (!page || page.description === description) return false;
  return editInStep(() => {
    if (description === undefined) delete page.description;
    else page.description = description;
    return true;
  }, { step: 'page-description:' + pageId });
}

/// Copy the site's description into a page's description ("Use the home page's words").
export function useSiteDescription(pageId) {
  return edit((doc) => {
    const page = pageList(doc).find((each) => each.id === pageId);
    const description = storedDescription(siteSettings(doc).description);
    if (!page || description === undefined || page.description === description) return false;
    page.description = description;
    return true;
  });
}
