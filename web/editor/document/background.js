// Backgrounds of sections and cards, and the text tone that follows them.
import { brightness, prefersWhiteText, readColour, readHexColour } from './colour.js';
import { FOCAL_POINTS } from './enums.js';
import { readPicture } from './pictures.js';
import { isPlainObject, readEnum } from './values.js';

/// Read a background object with every default filled in: { type, value, image, overlay: { color, strength }, focal }.
/// Sections default to type "color", cards (defaultType "none") may also have "none".
export function readBackground(background, defaultType = 'color') {
  const bg = isPlainObject(background) ? background : {};
  const types = defaultType === 'none' ? ['none', 'color', 'image'] : ['color', 'image'];
  return {
    type: readEnum(bg.type, types, defaultType),
    value: readHexColour(bg.value, '#ffffff'),
    image: readPicture(bg.image),
    overlay: readOverlay(bg.overlay),
    focal: readEnum(bg.focal, FOCAL_POINTS, 'center center'),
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
  const { color, strength } = bg.overlay;
  const lightOverlay = color === 'light' || (color !== 'dark' && brightness(color) >= 128);
  if (lightOverlay) return 'dark';
  return strength >= 25 ? 'light' : 'dark';
}
