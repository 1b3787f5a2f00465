// The picker page: shows the picture of the screen the host has just taken,
// magnifies the pixels under the pointer and hands the chosen colour back.

const SPAN = 11;          // picture pixels across the magnifier
const LENS = 132;         // the magnifier's size in CSS pixels
const CELL = LENS / SPAN; // one picture pixel in the magnifier
const GAP = 24;           // between the pointer and the lens
const MARGIN = 4;         // between the lens and the viewport's edge

const shot = document.getElementById('shot');
const lens = document.getElementById('lens');
const zoom = document.getElementById('zoom');
const chip = document.getElementById('chip');
const hex = document.getElementById('hex');
const hint = document.getElementById('hint');

let info = null;   // the picture's width and height
let pixels = null; // the picture's RGBA bytes
let done = false;
let last = null;   // where the magnifier was last drawn, in CSS pixels

// Ask the host to run a command; resolve with JSON or an ArrayBuffer, reject with the error text.
async function invoke(cmd, args = {}) {
  const response = await fetch('/__invoke/' + cmd, {
    method: 'POST',
    body: JSON.stringify(args),
    headers: { 'content-type': 'application/json' },
  });
  if (!response.ok) throw await response.text();
  const type = response.headers.get('content-type') || '';
  return type.startsWith('application/octet-stream') ? response.arrayBuffer() : response.json();
}

// Hand the host a colour, or null for none; only the first answer counts.
function answer(colour) {
  if (done) return;
  done = true;
  invoke('picker_done', { colour }).catch(() => {});
}

// Find the picture pixel under a point of the viewport.
function pixelAt(cx, cy) {
  const clamp = (v, size) => Math.min(Math.max(v, 0), size - 1);
  return {
    x: clamp(Math.floor((cx * info.width) / innerWidth), info.width),
    y: clamp(Math.floor((cy * info.height) / innerHeight), info.height),
  };
}

// Give a picture pixel's colour as "#rrggbb".
function colourAt({ x, y }) {
  const i = (y * info.width + x) * 4;
  return '#' + [0, 1, 2].map((k) => pixels[i + k].toString(16).padStart(2, '0')).join('');
}

// Paint the magnified block around a picture pixel, its grid and the centre cell's marks.
function paintZoom(p) {
  const g = zoom.getContext('2d');
  g.imageSmoothingEnabled = false;
  g.fillStyle = '#000';
  g.fillRect(0, 0, LENS, LENS);
  const half = (SPAN - 1) / 2;
  g.drawImage(shot, p.x - half, p.y - half, SPAN, SPAN, 0, 0, LENS, LENS);
  g.fillStyle = 'rgba(255,255,255,.18)';
  for (let k = 1; k < SPAN; k++) {
    g.fillRect(k * CELL, 0, 1, LENS);
    g.fillRect(0, k * CELL, LENS, 1);
  }
  g.lineWidth = 2;
  g.strokeStyle = '#fff';
  g.strokeRect(half * CELL, half * CELL, CELL, CELL);
  g.lineWidth = 1;
  g.strokeStyle = '#000';
  g.strokeRect(half * CELL - 1.5, half * CELL - 1.5, CELL + 3, CELL + 3);
}

// Put the lens beside the pointer, flipped to the other side near the right and bottom edges.
function placeLens(cx, cy) {
  const w = lens.offsetWidth || LENS;
  const h = lens.offsetHeight || 160;
  let left = cx + GAP;
  let top = cy + GAP;
  if (left + w > innerWidth - MARGIN) left = cx - GAP - w;
  if (top + h > innerHeight - MARGIN) top = cy - GAP - h;
  lens.style.transform = `translate(${Math.max(left, MARGIN)}px, ${Math.max(top, MARGIN)}px)`;
  lens.hidden = false;
}

// Draw the magnifier for a point of the viewport.
function draw(cx, cy) {
  last = { x: cx, y: cy };
  const p = pixelAt(cx, cy);
  paintZoom(p);
  const colour = colourAt(p);
  hex.textContent = colour.toUpperCase();
  chip.style.background = colour;
  placeLens(cx, cy);
  // Near the top the hint would cover what the person is looking at.
  hint.classList.toggle('low', cy < 90);
}

// Move the last point by whole picture pixels, staying on the picture.
function nudge(dx, dy) {
  const step = innerWidth / info.width;
  const keep = (v, size) => Math.min(Math.max(v, 0), size - step / 2);
  draw(keep(last.x + dx * step, innerWidth), keep(last.y + dy * step, innerHeight));
}

const arrows = new Map([['ArrowLeft', [-1, 0]], ['ArrowRight', [1, 0]], ['ArrowUp', [0, -1]], ['ArrowDown', [0, 1]]]);

addEventListener('pointermove', (event) => {
  if (pixels) draw(event.clientX, event.clientY);
});

addEventListener('pointerdown', (event) => {
  if (!pixels) return;
  event.preventDefault();
  if (event.button === 2) answer(null);
  else if (event.button === 0) answer(colourAt(pixelAt(event.clientX, event.clientY)));
});

addEventListener('contextmenu', (event) => event.preventDefault());

addEventListener('keydown', (event) => {
  if (event.key === 'Escape') {
    event.preventDefault();
    answer(null);
    return;
  }
  if (!last) return;
  if (arrows.has(event.key)) {
    event.preventDefault();
    nudge(...arrows.get(event.key));
  } else if (event.key === 'Enter') {
    event.preventDefault();
    answer(colourAt(pixelAt(last.x, last.y)));
  }
});

// Load the picture, draw it, and only then let the host show the window.
async function start() {
  const size = await invoke('picker_info');
  const raw = await invoke('picker_pixels');
  const bytes = new Uint8ClampedArray(raw instanceof ArrayBuffer ? raw : raw.buffer ?? raw);
  shot.width = size.width;
  shot.height = size.height;
  shot.getContext('2d').putImageData(new ImageData(bytes, size.width, size.height), 0, 0);
  info = size;
  pixels = bytes;
  await invoke('picker_shown');
  window.focus();
  document.documentElement.dataset.ready = '1';
}

start().catch(() => answer(null));
