// The bytes of a photo file, decoded from its data URI.

const utf8 = new TextEncoder();
const base64Values = makeBase64Values();

function makeBase64Values() {
  const values = new Int16Array(128).fill(-1);
  const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
  for (let i = 0; i < alphabet.length; i += 1) values[alphabet.charCodeAt(i)] = i;
  return values;
}

// Decodes leniently: characters outside the alphabet (line breaks, spaces) are skipped and
// decoding stops at the first "=", so a damaged picture still exports instead of failing.
function decodeBase64(text) {
  const out = new Uint8Array(Math.floor((text.length * 3) / 4));
  let length = 0;
  let buffer = 0;
  let bits = 0;
  for (let i = 0; i < text.length; i += 1) {
    const code = text.charCodeAt(i);
    if (code === 61) break;
    const value = code < 128 ? base64Values[code] : -1;
    if (value < 0) continue;
    buffer = ((buffer << 6) | value) & 0xffffff;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out[length] = (buffer >> bits) & 255;
      length += 1;
    }
  }
  return out.subarray(0, length);
}

function decodePercent(text) {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

/// Decode the bytes of a data URI: base64 when its header ends in ";base64", else percent-encoded UTF-8 text.
export function photoBytes(source) {
  const comma = source.indexOf(',');
  const header = comma < 0 ? source : source.slice(0, comma);
  const body = comma < 0 ? '' : source.slice(comma + 1);
  return /;base64$/i.test(header) ? decodeBase64(body) : utf8.encode(decodePercent(body));
}
