// A short, stable name for a text: two 32-bit multiply-xor accumulators mixed together.

/// Give the 10-hex-digit fingerprint of a text, taken over its UTF-16 code units.
export function fingerprint(text) {
  let h1 = 3735928559;
  let h2 = 1103547991;
  for (let i = 0; i < text.length; i += 1) {
    const c = text.charCodeAt(i);
    h1 = Math.imul(h1 ^ c, 2654435761);
    h2 = Math.imul(h2 ^ c, 1597334677);
  }
  h1 = Math.imul(h1 ^ (h1 >>> 16), 2246822507) ^ Math.imul(h2 ^ (h2 >>> 13), 3266489909);
  h2 = Math.imul(h2 ^ (h2 >>> 16), 2246822507) ^ Math.imul(h1 ^ (h1 >>> 13), 3266489909);
  return (hex8(h2) + hex8(h1)).slice(0, 10);
}

function hex8(value) {
  return (value >>> 0).toString(16).padStart(8, '0');
}
