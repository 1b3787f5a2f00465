// Readers of the site settings and the menu bar settings with their defaults.
import { readColour } from './colour.js';
import { isPlainObject, objectOrEmpty, objectsOf, readEnum } from './values.js';

/// Return the site settings of a document, or an empty object.
export function siteSettings(doc) {
  return objectOrEmpty(doc?.site?.settings);
}

/// Return the menu bar settings, or an empty object.
export function navSettings(settings) {
  return objectOrEmpty(settings?.nav);
}

/// Read whether the exported pages carry the credit comment (true by default).
export function includesCredit(settings) {
  return settings?.includeCredit !== false;
}

/// Read whether the social icons show at the bottom of every page (true when absent).
export function socialBottom(settings) {
  return settings?.socialBottom !== false;
}

/// Read the share mode: "auto", "own" or "none".
export function shareMode(settings) {
  return readEnum(settings?.shareMode, ['own', 'none'], 'auto');
}

/// Read whether the menu bar is shown.
export function navEnabled(nav) {
  return nav?.enabled === true;
}

/// Read whether the menu bar stays at the top while scrolling (true when absent).
export function navSticky(nav) {
  return nav?.sticky !== false;
}

/// Read the menu bar background: "white", "top", "accent" or "own".
export function navBackground(nav) {
  return readEnum(nav?.bg, ['top', 'accent', 'own'], 'white');
}

/// Read the size of the site name in the menu bar: "small", "normal" or "large".
export function navNameSize(nav) {
  return readEnum(nav?.nameSize, ['small', 'large'], 'normal');
}

/// Read the size of the menu links: "small", "normal" or "large".
export function navLinkSize(nav) {
  return readEnum(nav?.linkSize, ['small', 'large'], 'normal');
}

/// Read a menu bar colour key (`nameColor`, `linkColor`): "accent", "#rrggbb", or "" for automatic.
export function navColour(value) {
  return value === 'accent' ? 'accent' : readColour(value);
}

/// Read the logo size: "small", "medium" or "large".
export function navLogoSize(nav) {
  return readEnum(nav?.logoSize, ['small', 'large'], 'medium');
}

/// Read the menu bar's extra links: at most four { text, link, newTab } with string text and link.
export function navExtraLinks(nav) {
  return objectsOf(nav?.extraLinks).slice(0, 4).map((entry) => ({
    text: typeof entry.text === 'string' ? entry.text : '',
    link: typeof entry.link === 'string' ? entry.link : '',
    newTab: entry.newTab === true,
  }));
}

/// Return the menu bar's button item when it is shown (`show` true and text not blank), else null.
export function navButton(nav) {
  const button = nav?.button;
  return isPlainObject(button) && button.show === true && typeof button.text === 'string' && button.text.trim()
    ? button : null;
}
