// The title and description of each page, as search results and shared links show them.
import { siteSettings } from '../../document/settings.js';
import { pageList } from '../../document/tree.js';

const DESCRIPTION_LIMIT = 160;

/// Read a plain-text setting or field, trimmed; anything that is not a string reads as "".
export function trimmedText(value) {
  return typeof value === 'string' ? value.trim() : '';
}

/// Tell whether a page is the site's first page (the home page).
export function isHomePage(doc, page) {
  const first = pageList(doc)[0];
  return Boolean(first) && (first === page || first.id === page?.id);
}

/// Give a page's title: the site name on the home page, "<page> | <site>" on the others, "My Site" when both are blank.
export function pageTitle(doc, page) {
  const site = trimmedText(siteSettings(doc).siteName);
  const name = trimmedText(page?.name);
  if (isHomePage(doc, page)) return site || name || 'My Site';
  if (site) return name ? `${name} | ${site}` : site;
  return name || 'My Site';
}

// Cuts a text to its first 160 characters (whole code points).
function cutDescription(text) {
  return Array.from(text).slice(0, DESCRIPTION_LIMIT).join('');
}

/// Give a page's description: the site's on the home page; another page's own (cut to 160 characters) or else the site's.
export function pageDescription(doc, page) {
  const site = trimmedText(siteSettings(doc).description);
  if (isHomePage(doc, page)) return site;
  return cutDescription(trimmedText(page?.description)) || site;
}
