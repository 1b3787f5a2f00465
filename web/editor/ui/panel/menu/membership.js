// Which pages and sections are in the menu, with the words each shows there, and the count note.
import { SECTION_TYPES } from '../../../../document/enums.js';
import { sectionName } from '../../../../document/sections.js';
import { findSection, pageList, sectionsOf, sharedFooter } from '../../../../document/tree.js';
import { editInStep } from '../../../edit.js';
import { setPageInMenu, setSectionInMenu } from '../../../project/menu.js';
import { menuCount } from '../../../project/menu-ticks.js';
import { state, view } from '../../../state.js';
import { defineActions, defineFields } from '../framework.js';
import { note, text } from '../markup.js';

// Whether each page's sections are unfolded in the panel, by page id; unset means unfolded for the current page only.
const unfolded = new Map();

const isUnfolded = (page) => unfolded.get(page.id) ?? page.id === state.pageId;
const typed = (value) => (typeof value === 'string' ? value : '');
const typeWord = (section) => (SECTION_TYPES.includes(section.sectionType) ? section.sectionType : 'section');

/// Give the note that counts the menu's entries.
export function menuNote(doc) {
  const count = menuCount(doc);
  if (count === 0) return 'Nothing ticked yet, so the bar will show only your website name.';
  return `${count} ${count === 1 ? 'link' : 'links'} in the menu. Keep the wording short so it fits on a phone.`;
}

function sectionRow(section, indented) {
  const id = text(section.id);
  return `<div class="navRow${indented ? ' indented' : ''}">`
    + `<input type="checkbox" data-field="menutick" data-navsec="${id}" title="Show in the menu" aria-label="Show in the menu"${section.inNav === true ? ' checked' : ''}>`
    + `<input type="text" data-field="menulabel" data-navlabel="${id}" placeholder="Section name" aria-label="Section name" value="${text(sectionName(section))}">`
    + `<span class="navType">${text(typeWord(section))}</span></div>`;
}

function foldButton(page, count) {
  const open = isUnfolded(page);
  const title = `${open ? 'Hide' : 'Show'} this page's sections`;
  return `<button type="button" class="miniBtn navFold" data-action="nav-fold" data-page-id="${text(page.id)}" aria-expanded="${open}"`
    + ` title="${title}" aria-label="${title}">${open ? '▾' : '▸'} ${count}</button>`;
}

function pageRow(page) {
  const id = text(page.id);
  const ticked = page.inNav === true;
  const words = typed(page.navLabel) || typed(page.name);
  const sections = sectionsOf(page);
  return `<div class="navRow">`
    + `<input type="checkbox" data-field="menutick" data-navpage="${id}" title="Show this page in the menu" aria-label="Show this page in the menu"${ticked ? ' checked' : ''}>`
    + `<input type="text" data-field="menulabel" data-navpagelabel="${id}" placeholder="Menu wording" aria-label="Menu wording" value="${text(words)}"${ticked ? '' : ' disabled'}>`
    + (sections.length ? foldButton(page, sections.length) : '') + '</div>'
    + (sections.length && isUnfolded(page) ? sections.map((section) => sectionRow(section, true)).join('') : '');
}

/// Build the menu membership block: pages and their sections (several pages) or the page's sections, then the count.
export function membershipPart(doc) {
  const pages = pageList(doc);
  const countNote = note(text(menuNote(doc)), { attrs: 'data-menu-note id="menuNote"' });
  if (pages.length > 1) {
    const footer = sharedFooter(doc);
    return '<div class="field"><label>Pages and sections in the menu</label>'
      + pages.map(pageRow).join('')
      + (footer ? note('On every page') + sectionRow(footer, true) : '')
      + '</div>' + countNote;
  }
  const sections = sectionsOf(pages[0]);
  if (!sections.length) return note("Add some sections and they'll appear here.");
  return `<div class="field"><label>Sections in the menu</label>${sections.map((section) => sectionRow(section, false)).join('')}</div>`
    + countNote;
}

// Write the words a page or section shows in the menu, as typed.
function writeLabel(doc, control) {
  const { navpagelabel: pageId, navlabel: sectionId } = control.dataset;
  const thing = pageId !== undefined
    ? pageList(doc).find((page) => page.id === pageId)
    : findSection(doc, state.pageId, sectionId)?.section;
  if (!thing || thing.navLabel === control.value) return false;
  thing.navLabel = control.value;
  return true;
}

defineFields({
  menutick: {
    change(control) {
      const { navpage: pageId, navsec: sectionId } = control.dataset;
      if (pageId !== undefined) setPageInMenu(pageId, control.checked, { stepAfter: true });
      else setSectionInMenu(sectionId, control.checked, { stepAfter: true });
    },
  },
  menulabel: {
    input(control) {
      if (editInStep((doc) => writeLabel(doc, control)) === false) return;
      const countNote = control.closest('#propBody').querySelector('[data-menu-note]');
      if (countNote) countNote.textContent = menuNote(state.doc);
    },
  },
});

defineActions({
  'nav-fold': (control) => {
    const page = pageList(state.doc).find((each) => each.id === control.dataset.pageId);
    if (!page) return;
    unfolded.set(page.id, !isUnfolded(page));
    view.rebuildPanel();
  },
});
