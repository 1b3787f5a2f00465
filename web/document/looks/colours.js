// The named colours and swatches of the colour pickers, and the colour arithmetic that
// decides between light and dark words.
import { readColour, readHexColour, prefersWhiteText, NEAR_BLACK } from '../colour.js';
import { makeTable } from './table.js';

/// Share the document's contrast arithmetic and its near-black with users of the style tables.
export { contrastRatio, relativeLuminance, NEAR_BLACK } from '../colour.js';

/// Share the document's overlay brightness test, which the automatic text tone uses too.
export { overlayIsLight } from '../background.js';

/// Holds the site accent used when none is stored (or the stored one fails the hex check).
export const DEFAULT_ACCENT = '#2b6a4f';

/// Holds the nine named colours offered wherever a colour is picked, in panel order.
export const NAMED_COLORS = makeTable([
  { id: '#2b2924', name: 'Near black' },
  { id: '#6b665c', name: 'Warm grey' },
  { id: '#ffffff', name: 'White' },
  { id: '#8f3b2d', name: 'Brick red' },
  { id: '#b3541e', name: 'Burnt orange' },
  { id: '#8a6a10', name: 'Mustard' },
  { id: '#2b6a4f', name: 'Forest green' },
  { id: '#1f4e79', name: 'Navy blue' },
  { id: '#5b3a7a', name: 'Plum' },
]);

/// Holds the link colours offered for backgrounds that take light text.
export const LIGHT_LINK_COLORS = makeTable([
  { id: '#ffe08a', name: 'Soft gold' },
  { id: '#ffc9a3', name: 'Peach' },
  { id: '#b5ead7', name: 'Mint' },
  { id: '#a9d1ff', name: 'Sky blue' },
  { id: '#f7c6d9', name: 'Rose' },
]);

/// Holds the title of the custom swatch that ends a background swatch row.
export const OTHER_COLOR_TITLE = 'Any other color';

/// Holds the name of the extra swatch that offers the site's own accent.
export const ACCENT_SWATCH_NAME = 'Your accent color';

/// List the colour swatches: the named colours, then the accent when it is none of them.
export function colorSwatches(accent) {
  const own = readColour(accent);
  if (!own || NAMED_COLORS.some((row) => row.id === own)) return NAMED_COLORS;
  return makeTable([...NAMED_COLORS, { id: own, name: ACCENT_SWATCH_NAME }]);
}

/// List the photo overlay swatches: darken, lighten, then the named colours but white and near black.
export function overlaySwatches() {
  return makeTable([
    { id: 'dark', name: 'Darken the photo' },
    { id: 'light', name: 'Lighten the photo' },
    ...NAMED_COLORS.filter((row) => row.id !== '#ffffff' && row.id !== NEAR_BLACK),
  ]);
}

/// Read the site accent: the stored value when it passes the hex check, else the default.
export function readAccent(settings) {
  return readHexColour(settings?.accent, DEFAULT_ACCENT);
}

/// Tell whether a background colour takes light text (white reads better than near black).
export function takesLightText(color) {
  return prefersWhiteText(color);
}

/// Return the colour of words on a fill: white on dark fills, near black otherwise.
export function inkColor(fill) {
  return takesLightText(fill) ? '#ffffff' : NEAR_BLACK;
}

/// Return the site's button colour: `buttonColor` without alpha, or else the accent.
export function buttonColor(settings) {
  return readColour(settings?.buttonColor) || readAccent(settings);
}

/// Return the colour of the words on the site's solid buttons.
export function buttonInk(settings) {
  return inkColor(buttonColor(settings));
}
