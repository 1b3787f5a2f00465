// "This button only": the own look of the picked button, over the site's button settings.
import { readColour } from '../../../../document/colour.js';
import { siteSettings } from '../../../../document/settings.js';
import { buttonItemsOf } from '../../../../document/tree.js';
import { isPlainObject, objectToChange } from '../../../../document/values.js';
import { edit } from '../../../edit.js';
import { state, view } from '../../../state.js';
import { FONTS, fontById } from '../../../../document/looks/font-list.js';
import { buttonFont } from '../../../../document/looks/font-settings.js';
import {
  BUTTON_OUTLINES, BUTTON_SHAPES, BUTTON_SIZES, readButtonLook, readButtonStyle,
} from '../../../../document/looks/buttons.js';
import { buttonColor } from '../../../../document/looks/colours.js';
import { chooserMarkup } from '../colour-chooser.js';
import { defineColourTarget } from '../colour-picking.js';
import { fontChoices, fontSelect } from '../fonts.js';
import { defineActions, defineFields } from '../framework.js';
import { actionButton, field, heading, note, options } from '../markup.js';
import { ownLookOpen } from '../view-state.js';
import { editPickedButton, pickedIndex, pickedItem } from './picked-button.js';
import { selectedOfType } from './target.js';

const SAME = 'Same as other buttons';
const withSame = (table) => [['', SAME], ...table.map(({ id, name }) => [id, name])];

// The members the four lists write, with the table each must name.
const MEMBERS = {
  ownshape: { member: 'shape', valid: (value) => BUTTON_SHAPES.some((row) => row.id === value) },
  ownfont: { member: 'font', valid: (value) => fontById(value) !== null },
  ownsize: { member: 'size', valid: (value) => BUTTON_SIZES.some((row) => row.id === value) },
  ownoutline: { member: 'outline', valid: (value) => BUTTON_OUTLINES.some((row) => row.id === value) },
};

const isOpenFor = (id, index) => ownLookOpen.id === id && ownLookOpen.index === index;

function markOpen() {
  const found = selectedOfType('button');
  ownLookOpen.id = found?.element.id ?? null;
  ownLookOpen.index = pickedIndex();
}

const listOf = (key, pairs, current) => `<select data-field="${key}">${options(pairs, current)}</select>`;

/// Build the own look block's contents for the picked button: the button that opens it, or its fields.
export function ownLookMarkup(doc, found, item) {
  const look = readButtonLook(item) ?? {};
  if (!readButtonLook(item) && !isOpenFor(found.element.id, pickedIndex())) {
    return actionButton('btn-own-open', 'Give this button a look of its own');
  }
  const settings = siteSettings(doc);
  const style = readButtonStyle(item).id;
  const shownFont = look.font ?? buttonFont(settings);
  return heading('This button only')
    + note(`<strong>${SAME}</strong> follows Every button on your website, at the foot of this panel.`)
    + (style === 'link' ? '' : field('Shape', listOf('ownshape', withSame(BUTTON_SHAPES), look.shape ?? '')))
    + field('Color', chooserMarkup('btnowncolor', doc, look.color ?? '', { startColour: look.color ?? buttonColor(settings) }))
    + field('Font', fontSelect('ownfont', [['', SAME], ...fontChoices(FONTS, false)], look.font ?? '', shownFont, (id) => id || buttonFont(settings)))
    + field('Text size', listOf('ownsize', withSame(BUTTON_SIZES), look.size ?? ''))
    + (style === 'secondary' ? field('Outline thickness', listOf('ownoutline', withSame(BUTTON_OUTLINES), look.outline ?? '')) : '')
    + actionButton('btn-own-clear', 'Match my other buttons');
}

// Set or remove one member of the picked button's look; the look goes when it empties. False when it is so already.
function writeMember(item, member, value) {
  if ((readButtonLook(item)?.[member] ?? '') === value) return false;
  const look = isPlainObject(item.look) ? item.look : {};
  if (value) look[member] = value;
  else delete look[member];
  if (Object.keys(look).length) item.look = look;
  else delete item.look;
  return true;
}

function changeMember(key, value) {
  const { member, valid } = MEMBERS[key];
  if (value !== '' && !valid(value)) return;
  editPickedButton((item) => writeMember(item, member, value), edit, { after: markOpen });
}

defineFields(Object.fromEntries(Object.keys(MEMBERS).map((key) => [key, { discrete: true, change: (control) => changeMember(key, control.value) }])));

defineColourTarget('btnowncolor', {
  current: () => {
    const item = pickedItem();
    return item ? readButtonLook(item)?.color ?? '' : null;
  },
  write: (doc, value) => {
    const found = selectedOfType('button');
    const item = found && buttonItemsOf(objectToChange(found.element, 'props'))[pickedIndex()];
    const colour = readColour(value).slice(0, 7);
    if (!item || (value !== '' && !colour) || !writeMember(item, 'color', colour)) return false;
    markOpen();
    return true;
  },
  start: () => readButtonLook(pickedItem())?.color ?? buttonColor(siteSettings(state.doc)),
});

defineActions({
  'btn-own-open': () => {
    if (!selectedOfType('button')) return;
    markOpen();
    view.rebuildPanel();
    document.querySelector('#btnOwn select, #btnOwn [data-btnowncolor]')?.focus();
  },
  'btn-own-clear': () => {
    ownLookOpen.id = null;
    ownLookOpen.index = -1;
    const item = pickedItem();
    if (item && 'look' in item) {
      editPickedButton((picked) => {
        delete picked.look;
        return true;
      });
    } else {
      view.rebuildPanel();
    }
  },
});
