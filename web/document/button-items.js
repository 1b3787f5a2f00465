// Adding and removing the buttons of a button element. Its props are the first button; `more`
// holds up to two others (Part of the site document's button item rules).
import { buttonItemsOf } from './tree.js';
import { isPlainObject, objectsOf } from './values.js';
import { readButtonStyle } from './looks/buttons.js';

/// Holds the most buttons one element shows.
export const BUTTON_LIMIT = 3;

/// Holds the keys that make up one button; the element's `align` and `phoneFull` are not among them.
export const BUTTON_ITEM_KEYS = Object.freeze(['text', 'link', 'linkKind', 'style', 'openInNewTab', 'icon', 'look']);

/// Read which button of an element is picked: the picked index when it names this element, else 0, clamped to its buttons.
export function pickedIndexOf(element, picked) {
  const count = buttonItemsOf(element?.props).length;
  const index = picked?.id === element?.id && Number.isInteger(picked.index) ? picked.index : 0;
  return Math.min(Math.max(index, 0), count - 1);
}

// Keep only the further buttons that count, so that what the person sees is what `more` holds.
function tidyMore(props) {
  const more = objectsOf(props.more).slice(0, BUTTON_LIMIT - 1);
  if (more.length) props.more = more;
  else delete props.more;
  return more;
}

/// Append a button after the last (outline after solid, else solid); returns its index, or -1 when three are there.
export function appendButton(props) {
  const items = buttonItemsOf(props);
  if (items.length >= BUTTON_LIMIT) return -1;
  const more = tidyMore(props);
  const style = readButtonStyle(items.at(-1)).id === 'primary' ? 'secondary' : 'primary';
  more.push({ text: 'Click Here', link: '', style, openInNewTab: false });
  props.more = more;
  return items.length;
}

/// Remove the button at an index (the first hands its place to the next); returns the index to pick, or -1 when it is the only one.
export function removeButtonAt(props, index) {
  const items = buttonItemsOf(props);
  if (items.length < 2 || index < 0 || index >= items.length) return -1;
  const more = tidyMore(props);
  if (index === 0) {
    const next = more.shift();
    for (const key of BUTTON_ITEM_KEYS) {
      if (key in next) props[key] = next[key];
      else delete props[key];
    }
  } else {
    more.splice(index - 1, 1);
  }
  if (more.length) props.more = more;
  else delete props.more;
  return Math.min(index, items.length - 2);
}

/// Return the button item at an index of a button element's props, or null.
export function buttonItemAt(props, index) {
  return isPlainObject(props) ? buttonItemsOf(props)[index] ?? null : null;
}
