// Pictures live in the document as data: URIs. Values from a file are checked before use.
import { escapeHtml } from './escape.js';
import { rememberByText } from './memo.js';
import { isPlainSvgPicture } from './svg-picture.js';

/// Holds the media types an element picture may have.
export const PICTURE_TYPES = ['png', 'jpeg', 'gif', 'webp', 'svg+xml'];
/// Holds the media types of raster-only pictures (share picture).
export const RASTER_TYPES = ['png', 'jpeg', 'gif', 'webp'];

const pictureStart = new RegExp(`^data:image/(${PICTURE_TYPES.map((t) => t.replace('+', '\\+')).join('|')});`, 'i');
const rasterStart = new RegExp(`^data:image/(${RASTER_TYPES.join('|')});`, 'i');
const base64Logo = new RegExp(`^data:image/(${RASTER_TYPES.join('|')});base64,[A-Za-z0-9+/=]+$`);

const svgStart = /^data:image\/svg\+xml;/i;
// Every redraw reads every picture again, so the outcome of checking an SVG is kept.
const passesSvgCheck = rememberByText(isPlainSvgPicture, 8_000_000);

/// Tell whether a value is an acceptable element picture: a data: URI of PNG, JPEG, GIF or WebP, or
/// of an SVG that is a plain drawing (no script, handler, foreign content or outside reference).
export function isPicture(value) {
  if (typeof value !== 'string') return false;
  // The patterns look at the start only; a short copy keeps them off the megabytes of a photo.
  const start = value.slice(0, 32);
  return pictureStart.test(start) && (!svgStart.test(start) || passesSvgCheck(value));
}

/// Read an element picture (`src`, a background `image`): the stored value when acceptable, else "" (no picture).
export function readPicture(value) {
  return isPicture(value) ? value : '';
}

/// Read a raster picture (`shareImage`): a data: URI of PNG, JPEG, GIF or WebP, else "".
export function readRasterPicture(value) {
  return typeof value === 'string' && rasterStart.test(value) ? value : '';
}

/// Read the menu bar's logo: a base64 data: URI of PNG, JPEG, GIF or WebP, else "".
export function readLogo(value) {
  return typeof value === 'string' && base64Logo.test(value) ? value : '';
}

/// Make a placeholder picture: an 800 by 600 SVG of a coloured field with a centred label, as a data: URI.
export function placeholderPicture(label, background, letters) {
  const svg = '<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600" viewBox="0 0 800 600">'
    + `<rect width="800" height="600" fill="${escapeHtml(background)}"/>`
    + `<text x="50%" y="50%" font-family="Georgia,serif" font-size="34" fill="${escapeHtml(letters)}"`
    + ` text-anchor="middle" dominant-baseline="middle">${escapeHtml(label)}</text></svg>`;
  return 'data:image/svg+xml;utf8,' + encodeURIComponent(svg);
}
