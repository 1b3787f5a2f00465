// The menu bar panel: on or off, then (while on) how the bar behaves and looks, its button,
// its links to other websites, and which pages and sections are in its menu.
import { navEnabled, navSettings, navSticky, siteSettings } from '../../../../document/settings.js';
import { pageList } from '../../../../document/tree.js';
import { setMenuBarEnabled } from '../../../project/menu.js';
import { defineFields } from '../framework.js';
import { checkField, note } from '../markup.js';
import { barButtonPart } from './bar-button.js';
import { barColourPart } from './bar-colour.js';
import { extraLinksPart } from './extra-links.js';
import { logoPart } from './logo.js';
import { membershipPart } from './membership.js';
import { editNav } from './nav.js';
import { linksPart, namePart } from './words.js';

/// Build the menu bar panel for a document.
export function menuPanel(doc) {
  const nav = navSettings(siteSettings(doc));
  const head = note('The menu bar at the top of every page.') + checkField('navon', 'Show a menu bar at the top', navEnabled(nav));
  if (!navEnabled(nav)) {
    return head + note(pageList(doc).length > 1 ? 'A menu lets visitors move between your pages.'
      : 'A menu makes a one-page site feel like a proper website.');
  }
  return head
    + checkField('navsticky', 'Stay visible while scrolling', navSticky(nav))
    + logoPart(doc, nav)
    + barColourPart(doc, nav)
    + barButtonPart(nav)
    + namePart(doc, nav)
    + linksPart(doc, nav)
    + extraLinksPart(nav)
    + membershipPart(doc);
}

defineFields({
  navon: {
    discrete: true,
    change(control) {
      setMenuBarEnabled(control.checked, { stepAfter: true });
    },
  },
  navsticky: {
    discrete: true,
    change(control) {
      editNav((nav) => {
        if (navSticky(nav) === control.checked) return false;
        nav.sticky = control.checked;
        return true;
      }, { stepAfter: true });
    },
  },
});
