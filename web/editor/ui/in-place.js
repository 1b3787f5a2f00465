// Typing straight on the canvas: a text's words as rich text, a button's words as plain
// text. The whole edit is one undo step; the canvas is redrawn only when it ends.
import { sanitise } from '../../document/richtext.js';
import { displayText } from '../../document/richtext-lines.js';
import { buttonItemsOf, findElement } from '../../document/tree.js';
import { beginLongChange, editInStep, finishLongChange } from '../edit.js';
import { state, view } from '../state.js';
import { activeRichNode, setActiveRichNode } from './rich-node.js';

const TEXT_NODES = 'h1, h2, p, .cw-text-flow';

// The element's words the edit works on: a text's own, or the picked button's.
function wordsHolder(element, buttonIndex) {
  return element.type === 'button' ? buttonItemsOf(element.props)[buttonIndex] : element.props;
}

// What the node holds now, in the stored form.
function valueOf(record) {
  if (record.rich) return sanitise(record.node.innerHTML);
  return record.node.innerText.replace(/\n$/, '');
}

function writeValue(record, doc) {
  const found = findElement(doc, record.pageId, record.id);
  const holder = found && wordsHolder(found.element, record.buttonIndex);
  if (!holder) return false;
  holder.text = valueOf(record);
  return true;
}

// Let the node be typed in; plain text only for a button, unless the engine refuses that.
function makeEditable(node, rich) {
  if (!rich) {
    node.contentEditable = 'plaintext-only';
    if (node.contentEditable === 'plaintext-only') return false;
  }
  node.contentEditable = 'true';
  return true;
}

function caretToEnd(node) {
  node.focus();
  const range = document.createRange();
  range.selectNodeContents(node);
  range.collapse(false);
  const selection = window.getSelection();
  selection.removeAllRanges();
  selection.addRange(range);
}

// The panel's "text" field shows the words typed on the canvas: the rich text box unless it has the
// focus, a plain field as its value.
function showInPanel(value, html = value) {
  const field = document.querySelector('#propBody [data-field="text"]');
  if (!field || field === document.activeElement) return;
  if (field.classList.contains('richBox')) field.innerHTML = html;
  else field.value = value;
}

function typed(record) {
  if (state.inPlace !== record) return;
  editInStep((doc) => writeValue(record, doc), { panel: false, redraw: false });
  showInPanel(valueOf(record));
}

function pressed(record, event) {
  if (state.inPlace !== record) return;
  const ends = event.key === 'Escape' || (event.key === 'Enter' && !record.rich);
  if (!ends) return;
  event.preventDefault();
  endInPlaceEdit();
}

function blurred(record) {
  queueMicrotask(() => {
    if (state.inPlace === record && !record.keepOnBlur) endInPlaceEdit();
  });
}

/// Start typing on the canvas in a drawn text or button element (its `[data-el-id]` node).
export function startInPlaceEdit(elementNode) {
  endInPlaceEdit();
  const id = elementNode.dataset.elId;
  const found = findElement(state.doc, state.pageId, id);
  if (!found) return;
  const isButton = found.element.type === 'button';
  const buttonIndex = isButton && state.pickedButton?.id === id ? state.pickedButton.index : 0;
  const node = isButton ? elementNode.querySelectorAll('a.cw-btn')[buttonIndex] : elementNode.querySelector(TEXT_NODES);
  if (!node) return;
  for (const icon of node.querySelectorAll('.cw-ico')) icon.remove();
  beginLongChange();
  const record = { id, pageId: state.pageId, node, buttonIndex, rich: !isButton, before: wordsHolder(found.element, buttonIndex)?.text ?? '' };
  state.inPlace = record;
  elementNode.draggable = false;
  record.rich = makeEditable(node, !isButton);
  node.addEventListener('input', () => typed(record));
  node.addEventListener('keydown', (event) => pressed(record, event));
  node.addEventListener('blur', () => blurred(record));
  caretToEnd(node);
  // The engine's own word selection of the double click that started the edit may come after it.
  node.addEventListener('dblclick', () => { if (state.inPlace === record) caretToEnd(node); }, { once: true });
  if (!isButton) setActiveRichNode(node);
}

// After the edit the panel shows the stored words: a text's display text, a button's words and its chip.
function showEndedInPanel(record) {
  const element = findElement(state.doc, state.pageId, record.id)?.element;
  if (!element) return;
  if (element.type === 'text') return showInPanel(valueOf(record), displayText(element));
  showInPanel(valueOf(record));
  const chip = document.querySelector(`#propBody .btnChip[data-i="${record.buttonIndex}"]`);
  if (chip) chip.textContent = chip.title = valueOf(record).trim() || `Button ${record.buttonIndex + 1}`;
}

/// End the running in-place edit, keeping what was typed, and draw the result; does nothing without one.
export function endInPlaceEdit() {
  const record = state.inPlace;
  if (!record) return;
  state.inPlace = null;
  // A rich text box that took the focus from the canvas stays the active one.
  if (activeRichNode() === record.node || !activeRichNode()) setActiveRichNode(null);
  record.node.removeAttribute('contenteditable');
  const unchanged = valueOf(record) === record.before;
  const written = writeValue(record, state.doc);
  if (!finishLongChange(written && !unchanged, { panel: false })) view.redraw();
  showEndedInPanel(record);
}
