// Reading the computed CSS values the readability checks need: colours, background layers and positions.

/// Read a computed "rgb()"/"rgba()" colour as [r, g, b, alpha]; any other form gives null.
export function readRgb(value) {
  const match = /^rgba?\(([^)]*)\)$/.exec(String(value).trim());
  if (!match) return null;
  const numbers = match[1].split(/[\s,/]+/).filter(Boolean).map(Number);
  if (numbers.length < 3 || numbers.some((n) => !Number.isFinite(n))) return null;
  return [numbers[0], numbers[1], numbers[2], numbers.length > 3 ? numbers[3] : 1];
}

/// Lay a colour with alpha over an opaque one: [r, g, b].
export function layOver([r, g, b, alpha], [br, bg, bb]) {
  return [r * alpha + br * (1 - alpha), g * alpha + bg * (1 - alpha), b * alpha + bb * (1 - alpha)];
}

// The top-level comma-separated parts of a CSS value (commas inside brackets stay).
function layers(value) {
  const parts = [];
  let depth = 0;
  let start = 0;
  for (let i = 0; i < value.length; i++) {
    if (value[i] === '(') depth++;
    else if (value[i] === ')') depth--;
    else if (value[i] === ',' && depth === 0) {
      parts.push(value.slice(start, i).trim());
      start = i + 1;
    }
  }
  parts.push(value.slice(start).trim());
  return parts;
}

/// Read a computed background image with a photo as its last layer: { url, overlay: [r, g, b, alpha] | null }, or null.
export function readPhotoLayers(backgroundImage) {
  const parts = layers(String(backgroundImage));
  const last = /^url\(\s*(?:"((?:[^"\\]|\\.)*)"|'([^']*)'|([^)]*))\s*\)$/.exec(parts[parts.length - 1]);
  if (!last) return null;
  const url = (last[1] ?? last[2] ?? last[3]).replace(/\\(.)/g, '$1').trim();
  const before = parts.length > 1 ? /rgba?\([^)]*\)/.exec(parts[parts.length - 2]) : null;
  return { url, overlay: before ? readRgb(before[0]) : null };
}

const keywordFractions = { left: 0, top: 0, center: 0.5, right: 1, bottom: 1 };

function fraction(word) {
  if (word in keywordFractions) return keywordFractions[word];
  return /^-?[\d.]+%$/.test(word) ? parseFloat(word) / 100 : 0.5;
}

/// Read the last layer of a computed background position as horizontal and vertical fractions (50% 50% when missing).
export function readAnchor(backgroundPosition) {
  const words = layers(String(backgroundPosition ?? '')).pop().split(/\s+/).filter(Boolean);
  if (!words.length) return { x: 0.5, y: 0.5 };
  const x = fraction(words[0]);
  return { x, y: words.length > 1 ? fraction(words[1]) : x };
}
