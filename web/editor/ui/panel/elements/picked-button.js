// The picked button of the selected button element: which of its one to three buttons the panel works on.
import { buttonItemsOf } from '../../../../document/tree.js';
import { pickedIndexOf } from '../../../../document/button-items.js';
import { edit } from '../../../edit.js';
import { state } from '../../../state.js';
import { editElement, propsOfType, selectedOfType } from './target.js';

/// Return the picked button's index for the selected button element (0 when none is picked), or -1 without one.
export function pickedIndex() {
  const found = selectedOfType('button');
  return found ? pickedIndexOf(found.element, state.pickedButton) : -1;
}

/// Return the picked button item of the selected button element, or null.
export function pickedItem() {
  const props = propsOfType('button');
  return props ? buttonItemsOf(props)[pickedIndex()] ?? null : null;
}

/// Pick a button of the selected button element by its index, clamped to its buttons.
export function pickButton(index) {
  const found = selectedOfType('button');
  if (!found) return;
  state.pickedButton = { id: found.element.id, index: pickedIndexOf(found.element, { id: found.element.id, index }) };
}

/// Change the picked button of the selected button element through `how` (edit, the default, or editInStep) with its
/// `options`: the element is named before the change and found again in it, where `write(item)` returns false when
/// nothing changed. False without such an element.
export function editPickedButton(write, how = edit, options = undefined) {
  const index = pickedIndex();
  return editElement('button', (props) => {
    const item = buttonItemsOf(props)[index];
    return Boolean(item) && write(item);
  }, how, options);
}
