// How the menu bar panel writes the bar's settings: one discrete change per control, and the
// choice lists whose default is stored by removing the key.
import { navSettings, siteSettings } from '../../../../document/settings.js';
import { currentPage } from '../../../../document/tree.js';
import { edit } from '../../../edit.js';
import { writableNav } from '../../../project/menu-ticks.js';
import { state } from '../../../state.js';

/// Read the current document's menu bar settings (an empty object when there are none).
export function shownNav() {
  return navSettings(siteSettings(state.doc));
}

/// Return the page the panel shows the bar of: the current page.
export function shownPage(doc = state.doc) {
  return currentPage(doc, state.pageId);
}

/// Make one discrete change of the menu bar: change(nav, doc) returns false when nothing changed.
export function editNav(change, options) {
  return edit((doc) => change(writableNav(doc), doc), options);
}

/// Store a choice under a key of the bar, or remove the key for the default; false when `current` is the value already.
export function writeChoice(nav, key, value, { current, fallback }) {
  if (value === current) return false;
  if (value === fallback) delete nav[key];
  else nav[key] = value;
  return true;
}

/// Give a choice list's field handler: the chosen value read against `values` (else the fallback) and
/// written with writeChoice against `read(nav)`.
export function choiceField(key, values, fallback, read) {
  return {
    discrete: true,
    change(control) {
      const value = values.includes(control.value) ? control.value : fallback;
      editNav((nav) => writeChoice(nav, key, value, { current: read(nav), fallback }));
    },
  };
}
