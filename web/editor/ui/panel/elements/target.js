// What the element panels edit: the selected element of a type, and the ways their controls write to it.
import { isPlainObject } from '../../../../document/values.js';
import { edit, editInStep } from '../../../edit.js';
import { selectedElement } from '../../select.js';
import { defineFields } from '../framework.js';

/// Return the selected element's place ({ element, card, section, … }) when it is of the type, else null.
export function selectedOfType(type) {
  const found = selectedElement();
  return found?.element.type === type ? found : null;
}

/// Return the props of the selected element of the type (made an object when they were not), or null.
export function propsOfType(type) {
  const found = selectedOfType(type);
  if (!found) return null;
  if (!isPlainObject(found.element.props)) found.element.props = {};
  return found.element.props;
}

/// Add the `data-field` keys of one element type's panel; they serve while such an element is selected.
export function defineElementFields(type, table) {
  defineFields(table, () => selectedOfType(type) !== null);
}

/// Make a plain list's handler: each input writes `write(props, value, found)` into the step its focus opened;
/// its input returns false when nothing changed.
export function listWriter(type, write) {
  return {
    input(control) {
      return editInStep(() => {
        const props = propsOfType(type);
        return props ? write(props, control.value, selectedOfType(type)) : false;
      });
    },
  };
}

/// Make a discrete change of the selected element of the type as its own step, then rebuild the panel.
export function editElement(type, write) {
  return edit(() => {
    const props = propsOfType(type);
    return props ? write(props, selectedOfType(type)) : false;
  });
}

/// Store a choice in a key, removing it for the default; false when the key holds that choice already.
export function storeChoice(holder, key, value, fallback) {
  const stored = value === fallback ? undefined : value;
  if (holder[key] === stored) return false;
  if (stored === undefined) delete holder[key];
  else holder[key] = stored;
  return true;
}
