// The section panel: name, background, text colour, spacing, type, and the move, share, copy and delete controls.
import { sectionName } from '../../../document/sections.js';
import { findSectionOnPage, pageList, sectionsOf, currentPage, sharedFooter } from '../../../document/tree.js';
import { editInStep } from '../../edit.js';
import { isFooter } from '../../project/footer.js';
import { shownPageName } from '../../project/pages.js';
import { sectionKind, sectionKindNote, sectionNameNote } from '../../project/section-notes.js';
import {
  deleteSection, duplicateSection, moveSection, moveSectionToPage, setSectionKind, setSectionName, shareFooter,
} from '../../project/sections.js';
import { state } from '../../state.js';
import { SECTION_PADDINGS, readSectionPadding } from '../../../document/looks/sections.js';
import { flash } from '../flash.js';
import { backgroundChooser, chooseTone } from './background.js';
import { defineActions, defineFields } from './framework.js';
import { actionButton, field, note, options, select, text, textInput } from './markup.js';

const KINDS = [['hero', 'Hero'], ['custom', 'Section'], ['footer', 'Footer']];
const TONES = [['dark', 'Dark text'], ['light', 'Light text']];

// Whether the section may move one place that way: not a footer, and the neighbour exists and is no footer.
function canMove(page, index, direction) {
  const neighbour = sectionsOf(page)[index + direction];
  return Boolean(neighbour) && !isFooter(neighbour);
}

function placeControls(doc, found) {
  const { section, index, shared } = found;
  if (shared) return '';
  const page = currentPage(doc, state.pageId);
  let html = '';
  if (!isFooter(section)) {
    html += `<div class="twoBtns">${actionButton('section-up', 'Move up', { attrs: canMove(page, index, -1) ? '' : 'disabled' })}`
      + `${actionButton('section-down', 'Move down', { attrs: canMove(page, index, 1) ? '' : 'disabled' })}</div>`;
  }
  const others = pageList(doc).filter((other) => other !== page);
  if (others.length > 0) {
    const choices = [['', 'Choose a page…'], ...others.map((other) => [other.id, shownPageName(other)])];
    html += field('Move to page', `<select data-field="movetopage">${options(choices, '')}</select>`);
    if (isFooter(section) && !sharedFooter(doc)) {
      html += actionButton('share-footer', 'Show this footer on every page')
        + note('It moves to the bottom of every page, and a change on one page shows on all of them.');
    }
  }
  return html + actionButton('copy-section', 'Copy this section');
}

/// Build the section panel for the selected section; "" when it is gone.
export function sectionPanel(doc) {
  const found = findSectionOnPage(doc, state.pageId, state.selection.id);
  if (!found) return '';
  const { section, shared } = found;
  const name = typeof section.navLabel === 'string' ? section.navLabel : sectionName(section);
  return (shared ? note('This footer shows on every page. A change here shows everywhere.') : '')
    + field('Name', textInput('sectionname', name, 'placeholder="Name this section"'), note(text(sectionNameNote(doc, section))))
    + backgroundChooser(doc, section, false)
    + field('Text color', select('texttone', TONES, section.textTone === 'light' ? 'light' : 'dark'))
    + field('Spacing', select('padding', SECTION_PADDINGS.map(({ id, name: label }) => [id, label]), readSectionPadding(section).id))
    + field('Section type', select('sectype', KINDS, sectionKind(section)), note(text(sectionKindNote(doc, state.pageId, section.id))))
    + placeControls(doc, found)
    + actionButton('delete-section', shared ? 'Delete this footer from every page' : 'Delete this section', { cls: 'copyBtn danger' });
}

const selectedId = () => (state.selection?.kind === 'section' ? state.selection.id : null);

// A plain list of the section panel, written in the step the list's focus opened to the section named before it.
function sectionList(write) {
  return {
    input(control) {
      const { pageId } = state;
      const id = selectedId();
      editInStep((doc) => {
        const section = findSectionOnPage(doc, pageId, id)?.section;
        return section ? write(section, control.value) : false;
      });
    },
  };
}

defineFields({
  sectionname: { input: (control) => setSectionName(selectedId(), control.value) },
  texttone: sectionList(chooseTone),
  padding: sectionList((section, value) => {
    if (!SECTION_PADDINGS.some((row) => row.id === value) || (section.padding ?? 'medium') === value) return false;
    if (value === 'medium') delete section.padding;
    else section.padding = value;
    return true;
  }),
  sectype: { discrete: true, change: (control) => setSectionKind(selectedId(), control.value) },
  movetopage: {
    discrete: true,
    change(control) {
      if (!control.value) return;
      const result = moveSectionToPage(selectedId(), control.value);
      if (result) flash(result.flash);
    },
  },
});

function moveAndShow(direction) {
  const id = selectedId();
  if (moveSection(id, direction)) document.querySelector(`#canvas [data-section-id="${CSS.escape(id)}"]`)?.scrollIntoView({ block: 'nearest' });
}

defineActions({
  'section-up': () => moveAndShow(-1),
  'section-down': () => moveAndShow(1),
  'share-footer': () => shareFooter(selectedId()),
  'copy-section': () => duplicateSection(selectedId()),
  'delete-section': () => deleteSection(selectedId()),
});
