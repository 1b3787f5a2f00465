// Links inside a text element's words, by their place among the text's links: find one, change
// where it goes, remove it, or give it a look of its own. Each change is one undo step.
import { normaliseColour } from '../../document/colour.js';
import { pageLinkHref } from '../../document/links.js';
import { sanitise } from '../../document/richtext.js';
import { findElement } from '../../document/tree.js';
import { edit } from '../edit.js';
import { state } from '../state.js';
import { UNDERLINE_MODES } from '../../document/looks/links.js';

// The words of a text as an inert tree, sanitised first.
function parsedWords(element) {
  return new DOMParser().parseFromString(`<div>${sanitise(element?.props?.text)}</div>`, 'text/html').body.firstChild;
}

function textElement(doc, id) {
  const element = findElement(doc, state.pageId, id)?.element;
  return element?.type === 'text' && typeof element.props === 'object' && element.props !== null ? element : null;
}

/// Find the index-th link of a text element on the current page: { words, href, look } or null.
export function textLinkAt(doc, id, index) {
  const element = textElement(doc, id);
  const link = element && index >= 0 ? parsedWords(element).querySelectorAll('a')[index] : null;
  return link ? { words: link.textContent, href: link.getAttribute('href'), look: ownLookOf(link) } : null;
}

/// Read a link's own look from its attributes: { color, line, weight }, each "" when it follows the others.
export function ownLookOf(link) {
  const line = link.getAttribute('data-line') ?? '';
  return {
    color: normaliseColour(link.getAttribute('data-color') ?? '').slice(0, 7),
    line: UNDERLINE_MODES.some((mode) => mode.id === line) ? line : '',
    weight: link.getAttribute('data-weight') === 'bold' ? 'bold' : '',
  };
}

// Change the index-th link of a text's words with `change(link)` (false when nothing changes) and store them sanitised.
function changeLinkIn(doc, id, index, change) {
  const element = textElement(doc, id);
  if (!element || index < 0) return false;
  const words = parsedWords(element);
  const link = words.querySelectorAll('a')[index];
  if (!link || change(link) === false) return false;
  element.props.text = sanitise(words.innerHTML);
  return true;
}

/// Point a text's link somewhere else, as one step; an href that does not pass the filter, or the same one, does nothing.
export function changeTextLink(id, index, href) {
  const filtered = pageLinkHref(href);
  if (!filtered) return false;
  return edit((doc) => changeLinkIn(doc, id, index, (link) => {
    if (link.getAttribute('href') === filtered) return false;
    link.setAttribute('href', filtered);
    return true;
  }));
}

/// Remove a text's link, keeping its words, as one step; the selected link is let go.
export function removeTextLink(id, index) {
  return edit((doc) => changeLinkIn(doc, id, index, (link) => {
    link.replaceWith(...link.childNodes);
    state.selectedLink = null;
    return true;
  }));
}

/// Write a link's own look into the document: `patch` holds any of color, line, weight ("" to follow the others);
/// false when the look stays the same.
export function writeOwnLook(doc, id, index, patch) {
  return changeLinkIn(doc, id, index, (link) => {
    const before = ownLookOf(link);
    const after = { ...before, ...patch };
    if (after.color === before.color && after.line === before.line && after.weight === before.weight) return false;
    for (const name of ['data-color', 'data-line', 'data-weight', 'style']) link.removeAttribute(name);
    if (after.color) link.setAttribute('data-color', after.color);
    if (after.line) link.setAttribute('data-line', after.line);
    if (after.weight) link.setAttribute('data-weight', 'bold');
    return true;
  });
}
