// Backgrounds of sections and cards, and the text tone that follows them.
import { readFocal } from './looks/pictures.js';
import { CARD_BACKGROUNDS, SECTION_BACKGROUNDS } from './looks/sections.js';
import { rowOf } from './looks/table.js';
import { brightness, normaliseColour, prefersWhiteText, readColour, readHexColour } from './colour.js';
import { readPicture } from './pictures.js';
import { isPlainObject } from './values.js';

/// Read a background object with every default filled in: { type, value, image, overlay: { color, strength }, focal }.
/// Sections default to type "color", cards (defaultType "none") may also have "none".
export function readBackground(background, defaultType = 'color') {
  const bg = isPlainObject(background) ? background : {};
  const types = defaultType === 'none' ? CARD_BACKGROUNDS : SECTION_BACKGROUNDS;
  return {
    type: rowOf(types, bg.type, defaultType).id,
    value: readHexColour(bg.value, '#ffffff'),
    image: readPicture(bg.image),
    overlay: readOverlay(bg.overlay),
    focal: readFocal(bg.focal),
  };
}

/// Read a photo overlay: color "dark", "light" or "#rrggbb" (default "dark"), strength 0..100 (default 45).
export function readOverlay(overlay) {
  const o = isPlainObject(overlay) ? overlay : {};
  const color = o.color === 'dark' || o.color === 'light' ? o.color : readColour(o.color) || 'dark';
  const strength = typeof o.strength === 'number' && Number.isFinite(o.strength)
    ? Math.min(100, Math.max(0, o.strength)) : 45;
  return { color, strength };
}

/// Compute the automatic text tone ("light" or "dark") of a stored background.
export function backgroundTone(background, defaultType = 'color') {
  const bg = readBackground(background, defaultType);
  if (bg.type === 'none') return 'dark';
  if (bg.type === 'color' || !bg.image) return prefersWhiteText(bg.value) ? 'light' : 'dark';
  if (overlayIsLight(bg.overlay.color)) return 'dark';
  return bg.overlay.strength >= 25 ? 'light' : 'dark';
}

/// Tell whether a photo overlay colour counts as light ("light", or a bright colour).
export function overlayIsLight(color) {
  if (color === 'light') return true;
  if (color === 'dark' || !normaliseColour(color)) return false;
  return brightness(color) >= 128;
}

/// Give the background type a holder has by default: none for a card, a colour for a section.
export function defaultBackgroundType(card) {
  return card ? 'none' : 'color';
}

/// Recompute a section's or card's text tone from its background, unless the person chose it by hand.
export function toneFollows(holder, card) {
  if (holder.toneManual === true) return;
  if (backgroundTone(holder.background, defaultBackgroundType(card)) === 'light') holder.textTone = 'light';
  else delete holder.textTone;
}
