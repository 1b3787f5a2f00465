// The button panel: the buttons of the block, the picked one's words, link, style and own look,
// adding and removing buttons, alignment, full width on a phone, then the site's button settings.
import { appendButton, removeButtonAt } from '../../../../document/button-items.js';
import { buttonItemsOf } from '../../../../document/tree.js';
import { closeStep, edit, editInStep } from '../../../edit.js';
import { state, view } from '../../../state.js';
import { BUTTON_STYLES, readButtonStyle } from '../../../../document/looks/buttons.js';
import { BLOCK_ALIGNS, readButtonAlign } from '../../../../document/looks/layout.js';
import { defineActions, focusInStep } from '../framework.js';
import { linkFieldsMarkup } from '../link-fields.js';
import { actionButton, checkField, field, note, select, text, textInput } from '../markup.js';
import { ownLookMarkup } from './button-look.js';
import { everyButtonMarkup } from './every-button.js';
import { editPickedButton, pickButton, pickedIndex, pickedItem } from './picked-button.js';
import { commonTail } from './tail.js';
import { defineElementFields, editElement, listWriter, selectedOfType, storeChoice } from './target.js';

const pairsOf = (table) => table.map(({ id, name }) => [id, name]);
const chipLabel = (item, index) => (typeof item.text === 'string' && item.text.trim()) || `Button ${index + 1}`;

function chip(item, index, picked) {
  const label = text(chipLabel(item, index));
  return `<button type="button" class="btnChip" data-action="btn-pick" data-i="${index}" aria-pressed="${index === picked}" title="${label}">${label}</button>`;
}

function chips(items, picked) {
  if (items.length < 2) return '';
  return field('Buttons in this block', `<div class="btnChips">${items.map((item, index) => chip(item, index, picked)).join('')}</div>`,
    note('Click a button here or on the page to change its words, link and style. Alignment moves them all together.', { attrs: 'id="btnPickNote"' }));
}

function addAndRemove(count) {
  return (count < 3 ? actionButton('btn-add', 'Add a button beside it') : note('Three buttons is the most one block holds.'))
    + (count >= 2 ? actionButton('btn-remove', 'Remove this button') : '');
}

/// Build the button panel for the selected button element.
export function buttonPanel(doc, found) {
  const props = found.element.props ?? {};
  const items = buttonItemsOf(props);
  const picked = pickedIndex();
  const item = items[picked];
  return chips(items, picked)
    + field('Button text', textInput('text', typeof item.text === 'string' ? item.text : ''))
    + linkFieldsMarkup(item, { button: true })
    + field('Style', select('style', pairsOf(BUTTON_STYLES), readButtonStyle(item).id))
    + `<div id="btnOwn">${ownLookMarkup(doc, found, item)}</div>`
    + addAndRemove(items.length)
    + field('Alignment', select('align', pairsOf(BLOCK_ALIGNS), readButtonAlign(props).id))
    + checkField('phonefull', 'Full width on a phone', props.phoneFull === true)
    + commonTail(found)
    + everyButtonMarkup(doc);
}

// The chip of the picked button follows its words as they are typed.
function showChipWords(index, item) {
  const chipNode = document.querySelector(`#propBody .btnChip[data-i="${index}"]`);
  if (!chipNode) return;
  chipNode.textContent = chipLabel(item, index);
  chipNode.title = chipLabel(item, index);
}

defineElementFields('button', {
  text: {
    input(control) {
      const changed = editPickedButton((item) => {
        if (item.text === control.value) return false;
        item.text = control.value;
        return true;
      }, editInStep);
      if (changed !== false) showChipWords(pickedIndex(), pickedItem());
    },
  },
  style: {
    input(control) {
      const { value } = control;
      if (!BUTTON_STYLES.some((row) => row.id === value) || editPickedButton((item) => storeChoice(item, 'style', value, 'primary'), editInStep) === false) return;
      const found = selectedOfType('button');
      const own = document.getElementById('btnOwn');
      if (found && own) own.innerHTML = ownLookMarkup(state.doc, found, pickedItem());
    },
  },
  align: listWriter('button', (props, value) => BLOCK_ALIGNS.some((row) => row.id === value) && storeChoice(props, 'align', value, 'left')),
  phonefull: {
    change(control) {
      editElement('button', (props) => {
        if ((props.phoneFull === true) === control.checked) return false;
        if (control.checked) props.phoneFull = true;
        else delete props.phoneFull;
        return true;
      });
    },
  },
});

defineActions({
  'btn-pick': (control) => {
    pickButton(Number(control.dataset.i));
    closeStep();
    view.redraw();
    view.rebuildPanel();
  },
  'btn-add': () => {
    // The step stays open: the new button's words typed next belong to the adding.
    const added = editElement('button', (props) => {
      const index = appendButton(props);
      return index < 0 ? false : index;
    }, edit, { stepAfter: true, after: pickButton });
    const words = document.querySelector('#propBody [data-field="text"]');
    if (added !== false && words) focusInStep(words);
  },
  'btn-remove': () => {
    const index = pickedIndex();
    editElement('button', (props) => {
      const left = removeButtonAt(props, index);
      return left < 0 ? false : left;
    }, edit, { after: pickButton });
  },
});
