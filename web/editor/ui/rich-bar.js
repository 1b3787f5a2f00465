// The rich text box of the text panel and its tool bar: bold, italic, word colour, links and
// lists, run by the browser's editing commands on the active rich node and then stored through
// the sanitiser. Enter makes a line break outside lists; the box types inside one undo step.
import { NEAR_BLACK, normaliseColour } from '../../document/colour.js';
import { displayText } from '../../document/richtext-lines.js';
import { dropEmptyStep, openStepFor } from '../edit.js';
import { readVariant } from '../../document/looks/text.js';
import { openLinkDialogToAdd } from './link-dialog.js';
import { message } from './message.js';
import { chooserMarkup, chooserOf } from './panel/colour-chooser.js';
import { defineColourTarget } from './panel/colour-picking.js';
import { defineClicks, defineFields } from './panel/framework.js';
import { customColourFamilies } from './panel/view-state.js';
import { activeRichNode, richElement, richNodeChanged, setActiveRichNode, storeFromRichNode, whenRichNodeChanges } from './rich-node.js';

/// Holds the colour that marks words whose colour is being removed, and the colour used for a chosen colour equal to it.
export const REMOVAL_MARKER = '#fe01fe';
const MARKER_STAND_IN = '#fe01fd';

const BULLETS = '<svg viewBox="0 0 16 12" aria-hidden="true"><circle cx="2" cy="2" r="1.5"/><circle cx="2" cy="10" r="1.5"/><rect x="5" y="1" width="11" height="2"/><rect x="5" y="9" width="11" height="2"/></svg>';
const NUMBERS = '<svg viewBox="0 0 16 12" aria-hidden="true"><text x="0" y="4.5" font-size="5">1</text><text x="0" y="11.5" font-size="5">2</text><rect x="5" y="1" width="11" height="2"/><rect x="5" y="9" width="11" height="2"/></svg>';
const LIST_COMMANDS = { bullets: 'insertUnorderedList', numbers: 'insertOrderedList' };
const STYLE_COMMANDS = { bold: 'bold', italic: 'italic', unlink: 'unlink' };

let savedRange = null;

const richButton = (command, title, face, cls = '') => `<button type="button" data-rich="${command}" title="${title}"${cls ? ` class="${cls}"` : ''}>${face}</button>`;

/// Build the tool bar, the word colour pop-up and the rich text box of a text element, for the text panel's "Words";
/// the box and bar work through listeners set up once (setUpRichText), so the panel needs no wiring.
export function richBoxMarkup(doc, element) {
  // The box stores its own typing (sanitised, in the step its focus opened): a panel that shows it
  // gives "text" no writer of its own for texts.
  const variant = readVariant(element?.props).id;
  return `<div class="richBar" data-keeps-selection>`
    + richButton('bold', 'Bold', '<b>B</b>') + richButton('italic', 'Italic', '<i>I</i>')
    + richButton('color', 'Color the selected words', `A<span class="aBar" style="--bar:${NEAR_BLACK}"></span>`, 'aBtn')
    + richButton('link', 'Add a link', 'Link') + richButton('unlink', 'Remove the link', 'Unlink')
    + '<span class="richBreak"></span>'
    + richButton('bullets', 'Bulleted list', `${BULLETS} Bulleted list`) + richButton('numbers', 'Numbered list', `${NUMBERS} Numbered list`)
    + '</div>'
    + `<div id="wordColorPop" class="colorPop" hidden><div class="popTitle">Color for the selected words</div>${chooserMarkup('wordcolor', doc, '')}</div>`
    + `<div class="richBox rich-${variant}" contenteditable="true" data-field="text" spellcheck="true">${displayText(element)}</div>`;
}

// The selection's range when it lies inside the node and is not collapsed, else null.
function rangeInside(node) {
  const selection = window.getSelection();
  if (!node || !selection.rangeCount) return null;
  const range = selection.getRangeAt(0);
  return node.contains(range.commonAncestorContainer) ? range : null;
}

function commandState(name) {
  try {
    return document.queryCommandState(name);
  } catch {
    return false;
  }
}

function colourAtSelection() {
  try {
    return normaliseColour(document.queryCommandValue('foreColor')).slice(0, 7) || NEAR_BLACK;
  } catch {
    return NEAR_BLACK;
  }
}

/// Show the tool bar's state for the active rich node's selection: bold, italic, lists and the colour under "A".
export function refreshRichBar() {
  const bar = document.querySelector('.richBar');
  if (!bar) return;
  const node = activeRichNode();
  const live = node !== null && rangeInside(node) !== null;
  const on = { bold: live && commandState('bold'), italic: live && commandState('italic'),
    bullets: live && commandState('insertUnorderedList'), numbers: live && commandState('insertOrderedList') };
  for (const [command, pressed] of Object.entries(on)) bar.querySelector(`[data-rich="${command}"]`)?.classList.toggle('on', pressed);
  bar.querySelector('.aBar')?.style.setProperty('--bar', live ? colourAtSelection() : NEAR_BLACK);
}

function closeColourPop() {
  savedRange = null;
  const pop = document.getElementById('wordColorPop');
  if (pop) pop.hidden = true;
  document.querySelector('.richBar [data-rich="color"]')?.classList.remove('open');
}

function run(command, value = null) {
  try {
    document.execCommand(command, false, value);
  } catch {
    // A command the engine refuses leaves the words as they were.
  }
}

function toggleColourPop(node) {
  const pop = document.getElementById('wordColorPop');
  if (pop && !pop.hidden) return closeColourPop();
  const range = rangeInside(node);
  if (!range || range.collapsed) return message('Select some words first', 'Highlight the words you want to color, then press the A.');
  savedRange = range.cloneRange();
  if (pop) pop.hidden = false;
  document.querySelector('.richBar [data-rich="color"]')?.classList.add('open');
}

function pressRichButton(command) {
  const node = activeRichNode();
  if (!node) return;
  if (command === 'color') return toggleColourPop(node);
  if (LIST_COMMANDS[command] && readVariant(richElement()?.props).id !== 'body') {
    return message('Lists are for body text', 'A heading holds no list. Set the Style to Body text, then press the list button again.');
  }
  if (command === 'link') {
    const range = rangeInside(node);
    if (!range || range.collapsed) return message('Select some words first', 'Highlight the words you want to turn into a link, then press Link.');
    return openLinkDialogToAdd(node, range);
  }
  run(LIST_COMMANDS[command] ?? STYLE_COMMANDS[command]);
  storeFromRichNode();
}

// The words whose colour is being removed lose the marker, and what it leaves empty goes.
function removeMarker(node) {
  for (const element of node.querySelectorAll('font[color], [style]')) {
    if (element.matches('font[color]') && normaliseColour(element.getAttribute('color')) === REMOVAL_MARKER) element.removeAttribute('color');
    if (element.style?.color && normaliseColour(element.style.color) === REMOVAL_MARKER) element.style.removeProperty('color');
    if (element.getAttribute('style') === '') element.removeAttribute('style');
  }
  for (const element of [...node.querySelectorAll('font, span')].reverse()) {
    if (element.attributes.length === 0) element.replaceWith(...element.childNodes);
  }
}

/// Colour the selected words of the active rich node ("none" removes their colour), as one step, then store them.
export function colourWords(choice) {
  const node = activeRichNode();
  const live = rangeInside(node);
  const range = live && !live.collapsed ? live : savedRange;
  closeColourPop();
  const colour = choice === 'none' ? REMOVAL_MARKER : normaliseColour(choice).slice(0, 7);
  if (!node || !range || !colour || !node.contains(range.commonAncestorContainer)) return;
  if (document.activeElement !== node) node.focus();
  const selection = window.getSelection();
  selection.removeAllRanges();
  selection.addRange(range);
  run('styleWithCSS', false);
  run('foreColor', choice !== 'none' && colour === REMOVAL_MARKER ? MARKER_STAND_IN : colour);
  if (colour === REMOVAL_MARKER && choice === 'none') removeMarker(node);
  storeFromRichNode();
}

// Enter outside a list makes a line break rather than a new paragraph; Shift+Enter stays the browser's.
function pressEnterInBox(event, box) {
  if (event.key !== 'Enter' || event.shiftKey || event.isComposing) return;
  const start = rangeInside(box)?.startContainer;
  const item = start && (start.nodeType === 1 ? start : start.parentElement).closest('li');
  if (item && box.contains(item)) return;
  event.preventDefault();
  run('insertLineBreak');
}

function boxOf(event) {
  return event.target instanceof Element && event.target.classList.contains('richBox') ? event.target : null;
}

/// Listen once for the rich text boxes, the tool bar and the word colours: focus, typing, Enter, selection changes.
export function setUpRichText() {
  document.addEventListener('focusin', (event) => {
    const box = boxOf(event);
    if (box) {
      openStepFor(box);
      setActiveRichNode(box);
    } else richNodeChanged();
  });
  document.addEventListener('focusout', (event) => {
    if (boxOf(event)) dropEmptyStep(boxOf(event));
    richNodeChanged();
  });
  document.addEventListener('input', (event) => {
    if (boxOf(event) && boxOf(event) === activeRichNode()) storeFromRichNode();
  });
  document.addEventListener('keydown', (event) => {
    if (boxOf(event)) pressEnterInBox(event, boxOf(event));
  });
  document.addEventListener('selectionchange', richNodeChanged);
  whenRichNodeChanges(refreshRichBar);
}

defineClicks('data-rich', (control, command) => pressRichButton(command));
defineColourTarget('wordcolor', { current: () => '', write: () => false, start: colourAtSelection, picked: colourWords });
// Word colours apply to the words, not to the document's settings: swatches at once, the custom colour when its picker closes.
defineClicks('data-wordcolor', (control, choice) => colourWords(choice));
defineFields({
  wordcolor: {
    discrete: true,
    change(input) {
      customColourFamilies.delete(chooserOf('wordcolor').family);
      colourWords(input.value);
    },
  },
});
