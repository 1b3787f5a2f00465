// The bytes of a photo file, decoded from its data URI. The canvas's object URLs and every export
// take the same picture's bytes, so recent pictures are remembered by their data URI: a repeated
// export neither decodes nor allocates their megabytes again.
import { rememberByText } from '../document/memo.js';

const utf8 = new TextEncoder();
const base64Values = makeBase64Values();

function makeBase64Values() {
  const values = new Int16Array(128).fill(-1);
  const alphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
  for (let i = 0; i < alphabet.length; i += 1) values[alphabet.charCodeAt(i)] = i;
  return values;
}

// The lenient decoder, for damaged pictures: characters outside the alphabet (line breaks,
// spaces) are skipped and decoding stops at the first "=", so a damaged picture still exports.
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

// The engine's own decoder where it has one: Uint8Array.fromBase64 in newer engines, Buffer in
// Node, atob elsewhere. The first and last refuse damaged text by throwing; Buffer skips what is
// not base64 and stops at "=" as the lenient decoder does, but reads "-" and "_" as letters.
// Damaged text goes to the lenient decoder; null means it must.
function decodeBase64Natively(text) {
  if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(text);
  if (typeof globalThis.Buffer?.from === 'function') {
    if (text.includes('-') || text.includes('_')) return null;
    const buffer = globalThis.Buffer.from(text, 'base64');
    return new Uint8Array(buffer.buffer, buffer.byteOffset, buffer.length);
  }
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

function base64Bytes(text) {
  try {
    return decodeBase64Natively(text) ?? decodeBase64(text);
  } catch {
    return decodeBase64(text);
  }
}

function decodePhoto(source) {
  const comma = source.indexOf(',');
  const header = comma < 0 ? source : source.slice(0, comma);
  const body = comma < 0 ? '' : source.slice(comma + 1);
  return /;base64$/i.test(header) ? base64Bytes(body) : utf8.encode(decodePercent(body));
}

/// Decode the bytes of a data URI: base64 when its header ends in ";base64", else percent-encoded UTF-8 text.
/// The bytes are shared between callers and must not be changed.
export const photoBytes = rememberByText(decodePhoto, 32_000_000);
