// Colours as stored: lower-case "#" with six (or eight, with alpha) hex digits, or "" for none.

const hexPattern = /^#([0-9a-f]{3}|[0-9a-f]{4}|[0-9a-f]{6}|[0-9a-f]{8})$/;
const rgbPattern = /^rgba?\(\s*(\d{1,3})(?:\s*,\s*|\s+)(\d{1,3})(?:\s*,\s*|\s+)(\d{1,3})(?:\s*[,/]\s*([^)]*?))?\s*\)$/;
const MAX_COLOUR_LENGTH = 64;
const alphaPattern = /^[+-]?(?:\d+(?:\.\d*)?|\.\d+)%?$/;

const hex2 = (n) => n.toString(16).padStart(2, '0');

/// Normalise any CSS hex or rgb()/rgba() colour to "#rrggbb" or "#rrggbbaa"; anything else gives "".
export function normaliseColour(value) {
  if (typeof value !== 'string') return '';
  const text = value.trim().toLowerCase();
  // The rgb() pattern backtracks badly on long runs of spaces; no colour is anywhere near this long.
  if (text.length > MAX_COLOUR_LENGTH) return '';
  const hex = hexPattern.exec(text);
  if (hex) {
    const digits = hex[1].length <= 4 ? [...hex[1]].map((d) => d + d).join('') : hex[1];
    return withAlpha('#' + digits.slice(0, 6), digits.length === 8 ? parseInt(digits.slice(6), 16) : 255);
  }
  const rgb = rgbPattern.exec(text);
  if (!rgb) return '';
  const channels = rgb.slice(1, 4).map(Number);
  if (channels.some((c) => c > 255)) return '';
  return withAlpha('#' + channels.map(hex2).join(''), alphaByte(rgb[4]));
}

// An alpha of 0..255; NaN or <= 0 means no colour. Missing alpha is opaque.
function alphaByte(text) {
  if (text === undefined) return 255;
  if (!alphaPattern.test(text)) return NaN;
  const alpha = text.endsWith('%') ? parseFloat(text) / 100 : parseFloat(text);
  if (!(alpha > 0)) return NaN;
  return Math.round(255 * Math.min(alpha, 1));
}

// A fully transparent result is no colour and an opaque one drops its alpha, so that
// normalising a normalised colour gives the same colour again.
function withAlpha(rgb, alpha) {
  if (!(alpha > 0)) return '';
  return alpha >= 255 ? rgb : rgb + hex2(alpha);
}

/// Read a stored colour setting: normalised and cut to "#rrggbb"; "" means absent.
export function readColour(value) {
  return normaliseColour(value).slice(0, 7);
}

/// Tell whether a value passes the hex check: "#" and 3 to 8 hex digits.
export function isHexColour(value) {
  return typeof value === 'string' && /^#[0-9a-f]{3,8}$/i.test(value);
}

/// Read a key said to hold a hex colour: the trimmed stored value when it passes the hex check, else the fallback.
export function readHexColour(value, fallback) {
  const trimmed = typeof value === 'string' ? value.trim() : value;
  return isHexColour(trimmed) ? trimmed : fallback;
}

// Red, green and blue of a colour (read without alpha); unusable values count as white.
function channelsOf(colour) {
  const hex = readColour(colour) || '#ffffff';
  return [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
}

/// Compute the relative luminance, as WCAG 2 defines it, of red, green and blue from 0 to 255.
export function channelLuminance(red, green, blue) {
  const [r, g, b] = [red, green, blue].map((c) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

/// Compute the relative luminance of a colour as WCAG 2 defines it.
export function relativeLuminance(colour) {
  return channelLuminance(...channelsOf(colour));
}

/// Compute the WCAG 2 contrast ratio of two relative luminances.
export function luminanceContrast(la, lb) {
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

/// Compute the WCAG 2 contrast ratio of two colours.
export function contrastRatio(a, b) {
  return luminanceContrast(relativeLuminance(a), relativeLuminance(b));
}

/// Compute the perceived brightness (299 R + 587 G + 114 B) / 1000 of a colour, 0 to 255.
export function brightness(colour) {
  const [r, g, b] = channelsOf(colour);
  return (299 * r + 587 * g + 114 * b) / 1000;
}

/// Holds the near-black the site uses for dark text.
export const NEAR_BLACK = '#2b2924';

/// Tell whether white text reads better than near-black text on a colour.
export function prefersWhiteText(colour) {
  return contrastRatio('#ffffff', colour) > contrastRatio(NEAR_BLACK, colour);
}
