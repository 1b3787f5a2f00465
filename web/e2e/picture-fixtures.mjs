// Picture files for the intake tests, made when the tests run: PNGs of a chosen byte size are
// written here (the encoding decides their size exactly), photos are drawn and encoded in the page.
import { deflateSync } from 'node:zlib';

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

/// Encode an RGBA PNG of width × height whose pixel(x, y) gives [r, g, b, a]; `level` 0 stores the
/// pixels uncompressed, so the file's size follows from its pixel count.
export function pngFile(width, height, pixel, { level = 9 } = {}) {
  const raw = Buffer.alloc(height * (1 + 4 * width));
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) raw.set(pixel(x, y), y * (1 + 4 * width) + 1 + 4 * x);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
  return Buffer.concat([signature, chunk('IHDR', header), chunk('IDAT', deflateSync(raw, { level })), chunk('IEND', Buffer.alloc(0))]);
}

// A repeatable run of noise, so fixtures weigh the same on every run.
function noise(seed) {
  let state = seed;
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) & 0xff;
  };
}

/// Make the PNG fixtures: { name: { base64, type, name } }.
export function pngFixtures() {
  const next = noise(7);
  const clearLeftRedRight = (x) => (x < 128 ? [0, 0, 0, 0] : [200, 30, 30, 255]);
  const files = {
    // About 200 KB and 400 KB, see-through on the left half, red on the right.
    png200: pngFile(256, 199, clearLeftRedRight, { level: 0 }),
    png400: pngFile(256, 400, clearLeftRedRight, { level: 0 }),
    // A see-through logo of about 40 KB: a block of coloured noise on nothing.
    logo500: pngFile(500, 100, (x, y) => (x >= 180 && x < 295 ? [next(), next(), next(), 255] : [0, 0, 0, 0])),
    // A large logo: a see-through corner, the rest a soft gradient.
    logo2000: pngFile(2000, 2000, (x, y) => (x < 400 && y < 400 ? [0, 0, 0, 0] : [x >> 3, y >> 3, 120, 255]), { level: 1 }),
  };
  return Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, { base64: bytes.toString('base64'), type: 'image/png', name: `${name}.png` }]));
}

/// Make the page's fixtures in the page (run there): the PNGs handed over and a text file, kept as
/// window.__pictureFiles[name].
export function makePageFixtures(pngs) {
  const files = { text: new File(['Opening hours: 8 to 6.'], 'hours.txt', { type: 'text/plain' }) };
  for (const [name, { base64, type, name: fileName }] of Object.entries(pngs)) {
    files[name] = new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], fileName, { type });
  }
  window.__pictureFiles = files;
}

/// Draw a photo fixture on a canvas and keep it as a JPEG file (run in the page): "grainy" is a
/// gradient under a layer of noise (`amount` 0 to 1), "bands" a portrait in red, green and blue thirds.
export async function makePhotoFixture(name, { width, height, look, amount = 1, quality }) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  if (look === 'bands') {
    ['#d00000', '#00b000', '#0000d0'].forEach((colour, third) => {
      context.fillStyle = colour;
      context.fillRect(0, (third * height) / 3, width, height / 3);
    });
  } else {
    const gradient = context.createLinearGradient(0, 0, width, 0);
    gradient.addColorStop(0, '#1f7fd0');
    gradient.addColorStop(1, '#e08a20');
    context.fillStyle = gradient;
    context.fillRect(0, 0, width, height);
    // A tile of noise laid over the whole picture: enough grain to weigh like a photo.
    const tile = new OffscreenCanvas(509, 509);
    const grain = tile.getContext('2d').createImageData(509, 509);
    for (let i = 0; i < grain.data.length; i += 65536) crypto.getRandomValues(grain.data.subarray(i, i + 65536));
    for (let i = 3; i < grain.data.length; i += 4) grain.data[i] = 255;
    tile.getContext('2d').putImageData(grain, 0, 0);
    context.globalAlpha = amount;
    context.fillStyle = context.createPattern(tile, 'repeat');
    context.fillRect(0, 0, width, height);
  }
  const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/jpeg', quality));
  canvas.width = 0;
  window.__pictureFiles[name] = new File([blob], `${name}.jpg`, { type: 'image/jpeg' });
  return blob.size;
}

/// Put a fixture into a file input as a person's choice and tell the page (run in the page).
export function chooseFixture(selector, name) {
  const input = document.querySelector(selector);
  const chosen = new DataTransfer();
  chosen.items.add(window.__pictureFiles[name]);
  input.files = chosen.files;
  input.dispatchEvent(new Event('change', { bubbles: true }));
}

/// Describe a picture given by address (run in the page): { width, height, type, bytes, corners }
/// with the colours [r, g, b, a] at its top-left and bottom-right corners and in its middle.
export async function describePicture(address) {
  const blob = await (await fetch(address)).blob();
  const bitmap = await createImageBitmap(blob);
  const canvas = document.createElement('canvas');
  canvas.width = bitmap.width;
  canvas.height = bitmap.height;
  const context = canvas.getContext('2d');
  context.drawImage(bitmap, 0, 0);
  const at = (x, y) => [...context.getImageData(x, y, 1, 1).data];
  const { width, height } = bitmap;
  return {
    width, height, type: blob.type, bytes: blob.size,
    topLeft: at(2, 2), middle: at(width >> 1, height >> 1), bottomRight: at(width - 3, height - 3),
  };
}
