// The sixteen fonts a website can use and the six pairs offered together.
import { makeTable } from './table.js';

/// Holds the fallback stack of the serif fonts.
export const SERIF_STACK = 'Georgia, "Times New Roman", serif';

/// Holds the fallback stack of the sans-serif fonts.
export const SANS_STACK = 'Arial, "Helvetica Neue", sans-serif';

/// Holds the sixteen fonts in menu order; kind `headings` serves headings only.
export const FONTS = makeTable([
  { id: 'georgia', name: 'Georgia', kind: 'serif', fallback: SERIF_STACK },
  { id: 'fraunces', name: 'Fraunces', kind: 'serif', fallback: SERIF_STACK },
  { id: 'newsreader', name: 'Newsreader', kind: 'serif', fallback: SERIF_STACK },
  { id: 'cormorant', name: 'Cormorant Garamond', kind: 'serif', fallback: SERIF_STACK, navNameSize: '1.6rem' },
  { id: 'playfair', name: 'Playfair', kind: 'serif', fallback: SERIF_STACK },
  { id: 'gelasio', name: 'Gelasio', kind: 'serif', fallback: SERIF_STACK },
  { id: 'figtree', name: 'Figtree', kind: 'sans', fallback: SANS_STACK },
  { id: 'inter', name: 'Inter', kind: 'sans', fallback: SANS_STACK },
  { id: 'mulish', name: 'Mulish', kind: 'sans', fallback: SANS_STACK },
  { id: 'archivo', name: 'Archivo', kind: 'sans', fallback: SANS_STACK },
  { id: 'roboto', name: 'Roboto', kind: 'sans', fallback: SANS_STACK },
  { id: 'opensans', name: 'Open Sans', kind: 'sans', fallback: SANS_STACK },
  { id: 'montserrat', name: 'Montserrat', kind: 'sans', fallback: SANS_STACK },
  { id: 'poppins', name: 'Poppins', kind: 'sans', fallback: SANS_STACK },
  { id: 'oswald', name: 'Oswald', kind: 'headings', fallback: SANS_STACK },
  { id: 'cinzel', name: 'Cinzel', kind: 'headings', fallback: SERIF_STACK },
]);

/// Holds the six font pairs of the Fonts group, in tile order.
export const FONT_PAIRS = makeTable([
  { id: 'classic', name: 'Classic', heading: 'georgia', body: 'georgia', suits: 'Anything' },
  { id: 'warm', name: 'Warm', heading: 'fraunces', body: 'figtree', suits: 'Cafés, bakeries, restaurants' },
  { id: 'clean', name: 'Clean', heading: 'figtree', body: 'figtree', suits: 'Shops, studios, products' },
  { id: 'soft', name: 'Soft', heading: 'cormorant', body: 'mulish', suits: 'Salons, beauty, wellbeing' },
  { id: 'sturdy', name: 'Sturdy', heading: 'archivo', body: 'inter', suits: 'Trades, local services' },
  { id: 'professional', name: 'Professional', heading: 'newsreader', body: 'inter', suits: 'Offices, advisers, practices' },
]);

/// Holds the note the panel shows under the font pairs.
export const FONT_NOTE = 'Fonts: SIL Open Font License 1.1. Georgia is on every computer already.';

/// Holds what the panel shows when the site fonts are none of the pairs.
export const OWN_MIX = 'Your own mix';

/// Return the font with the given id, or null when the id names no font.
export function fontById(id) {
  return FONTS.find((font) => font.id === id) ?? null;
}

/// Return the font pair with the given id, or null.
export function pairById(id) {
  return FONT_PAIRS.find((pair) => pair.id === id) ?? null;
}

/// Tell whether an id names a font that may set body text (any font but a headings-only one).
export function isBodyFont(id) {
  const font = fontById(id);
  return font !== null && font.kind !== 'headings';
}
