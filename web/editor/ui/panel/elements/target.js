// What the element panels edit: the selected element of a type, and the ways their controls write to it.
import { findElement } from '../../../../document/tree.js';
import { objectOrEmpty, objectToChange } from '../../../../document/values.js';
import { edit, editInStep } from '../../../edit.js';
import { state } from '../../../state.js';
import { selectedElement } from '../../select.js';
import { defineFields } from '../framework.js';

/// Return the selected element's place ({ element, card, section, … }) when it is of the type, else null.
export function selectedOfType(type) {
  const found = selectedElement();
  return found?.element.type === type ? found : null;
}

/// Return the props of the selected element of the type to read (empty ones when they are not an object), or null.
export function propsOfType(type) {
  const found = selectedOfType(type);
  return found ? objectOrEmpty(found.element.props) : null;
}

/// Add the `data-field` keys of one element type's panel; they serve while such an element is selected.
export function defineElementFields(type, table) {
  defineFields(table, () => selectedOfType(type) !== null);
}

/// Make a plain list's handler: each input writes `write(props, value, found)` into the step its focus opened;
/// its input returns false when nothing changed.
export function listWriter(type, write) {
  return { input: (control) => editElement(type, (props, found) => write(props, control.value, found), editInStep) };
}

/// Change the selected element of the type through `how` (edit, the default, or editInStep, with its `options`):
/// the element is named before the change and found again in it, where `write(props, found)` changes its props
/// (made an object first) and returns false when nothing changed. False without such an element.
export function editElement(type, write, how = edit, options = undefined) {
  const found = selectedOfType(type);
  if (!found) return false;
  const { pageId } = state;
  const { id } = found.element;
  return how((doc) => {
    const again = findElement(doc, pageId, id);
    return again?.element.type === type ? write(objectToChange(again.element, 'props'), again) : false;
  }, options);
}

/// Store a choice in a key, removing it for the default; false when the key holds that choice already.
export function storeChoice(holder, key, value, fallback) {
  const stored = value === fallback ? undefined : value;
  if (holder[key] === stored) return false;
  if (stored === undefined) delete holder[key];
  else holder[key] = stored;
  return true;
}
