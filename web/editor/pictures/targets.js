// Where a prepared picture goes, found again by id when it arrives: the document may have
// changed meanwhile, and a target that is gone takes nothing.
import { readBackground } from '../../document/background.js';
import { allSections, visitElements } from '../../document/tree.js';
import { objectOrEmpty, objectToChange } from '../../document/values.js';
import { state } from '../state.js';

/// Find an element anywhere in the document, card children included, or null.
export function elementById(doc, id) {
  let found = null;
  visitElements(doc, (element) => { if (!found && element.id === id) found = element; });
  return found;
}

/// Name the background the panel edits now: { section: id } or { card: id }, or null without one.
export function chosenBackground() {
  const { selection } = state;
  if (selection?.kind === 'section') return { section: selection.id };
  if (selection?.kind === 'element' && elementById(state.doc, selection.id)?.type === 'card') return { card: selection.id };
  return null;
}

/// Find the holder of a named background: { holder, card } (the section, or the card's props), or null when gone.
/// A card without props reads as an empty one; `toChange` (inside a change) gives it props first.
export function backgroundHolder(doc, target, toChange = false) {
  if (target.section) {
    const section = allSections(doc).find((candidate) => candidate.id === target.section);
    return section ? { holder: section, card: false } : null;
  }
  const card = elementById(doc, target.card);
  if (card?.type !== 'card') return null;
  return { holder: toChange ? objectToChange(card, 'props') : objectOrEmpty(card.props), card: true };
}

/// Tell whether a background holder has a photo now.
export function hasPhoto(holder) {
  return Boolean(readBackground(holder.background).image);
}

/// Tell whether the panel shows the selection named by kind and id.
export function panelShows(kind, id = null) {
  return (state.selection?.kind ?? null) === kind && (id === null || state.selection.id === id);
}
