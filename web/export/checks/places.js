// Where a finding is: counts per place (a page, or the shared footer every page shows), and the
// phrase that names those places in front of a message on a site of several pages.
import { pageList } from '../../document/tree.js';

/// Holds the place key of the shared footer; no page id can equal it.
export const FOOTER_PLACE = Symbol('shared footer');

/// Make an empty counter of findings per place.
export function placeCounter() {
  return { total: 0, places: new Map() };
}

/// Count one finding at a place (a page id or FOOTER_PLACE).
export function countAt(counter, place) {
  counter.total += 1;
  counter.places.set(place, (counter.places.get(place) ?? 0) + 1);
}

// A page's name as messages show it: trimmed, or "Untitled page" when blank.
function pageLabel(page) {
  const name = typeof page?.name === 'string' ? page.name.trim() : '';
  return name || 'Untitled page';
}

function pagesPhrase(names) {
  if (names.length === 1) return `On the ${names[0]} page`;
  if (names.length === 2) return `On the ${names[0]} and ${names[1]} pages`;
  if (names.length === 3) return `On the ${names[0]}, ${names[1]} and ${names[2]} pages`;
  return `On ${names.length} pages (${names[0]}, ${names[1]} and ${names.length - 2} more)`;
}

/// Name the places that have counts: the pages in page order, then the shared footer.
export function placePhrase(doc, places) {
  const names = pageList(doc).filter((page) => places.get(page.id) > 0).map(pageLabel);
  const footer = places.get(FOOTER_PLACE) > 0;
  if (!names.length) return footer ? 'In the footer every page shares' : '';
  return pagesPhrase(names) + (footer ? ' and in the footer every page shares' : '');
}

/// Tell whether the site has two or more pages, where messages name their places.
export function isMultiPage(doc) {
  return pageList(doc).length >= 2;
}

/// Put the place phrase in front of a message on a site of several pages; one page gets the message alone.
export function withPlaces(doc, places, message) {
  const phrase = isMultiPage(doc) ? placePhrase(doc, places) : '';
  return phrase ? `${phrase}, ${message}` : message;
}

/// Quote a text's words: up to six whole, else the first six without trailing punctuation and "…".
export function quotedWords(text) {
  const words = String(text ?? '').replace(/\s+/g, ' ').trim().split(' ').filter(Boolean);
  if (words.length <= 6) return `"${words.join(' ')}"`;
  return `"${words.slice(0, 6).join(' ').replace(/[,;:.!?]+$/, '')}…"`;
}
