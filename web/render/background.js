// Background style of sections and cards: a colour, or a photo under an optional tint.
import { readBackground } from '../document/background.js';

const overlayChannels = { light: '255,255,255', dark: '0,0,0' };

/// Make the style text of a background (ends with ";"); a missing one reads with its default type.
export function backgroundStyle(background, ctx, defaultType = 'color') {
  const bg = readBackground(background, defaultType);
  if (bg.type === 'image' && bg.image) {
    const { color, strength } = bg.overlay;
    const tint = `rgba(${overlayChannels[color] ?? channelsOf(color)},${strength / 100})`;
    const gradient = strength > 0 ? `linear-gradient(${tint},${tint}),` : '';
    return `background-image:${gradient}url('${cssUrl(ctx.photoPath(bg.image))}');`
      + `background-size:cover;background-position:${bg.focal};`;
  }
  return bg.type === 'none' ? '' : `background-color:${bg.value};`;
}

// "r,g,b" of a "#rrggbb" colour.
function channelsOf(hex) {
  return [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(',');
}

// A URL made safe inside a quoted CSS url() in a style attribute: every character outside the
// plain URL set is percent-encoded, which leaves data URIs meaning the same picture.
function cssUrl(url) {
  return String(url).replace(/[^A-Za-z0-9\-._~:/?#@!$&*+,;=%]/gu, percentEncoded);
}

// encodeURIComponent leaves ' ( ) as they are, and throws on half a surrogate pair.
function percentEncoded(c) {
  if (c.length === 1 && c < '\u0080') return '%' + c.charCodeAt(0).toString(16).toUpperCase().padStart(2, '0');
  try {
    return encodeURIComponent(c);
  } catch {
    return '%EF%BF%BD';
  }
}
