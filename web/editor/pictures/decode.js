// Decoding a chosen file into a picture that can be drawn and encoded: in the canvas worker where
// the engine offers one (OffscreenCanvas and createImageBitmap in a worker), else on the page's canvas.
import { pictureDrawer } from './canvas-draw.js';
import { serveCanvas } from './canvas-worker.js';
import { readAsDataUri } from './read-file.js';

// The size a browser gives a picture that reports none of its own (an SVG without width and height).
const NO_SIZE = { width: 300, height: 150 };

const worker = { running: null, broken: false, calls: new Map(), nextCall: 0, nextJob: 0 };

function failAll(failure) {
  for (const { reject } of worker.calls.values()) reject(failure);
  worker.calls.clear();
}

// The one canvas worker of the page, started on first use; null where the engine has none.
function canvasWorker() {
  if (worker.running || worker.broken) return worker.running;
  if (typeof Worker !== 'function' || typeof OffscreenCanvas !== 'function') {
    worker.broken = true;
    return null;
  }
  try {
    const text = `(${serveCanvas})(${pictureDrawer});`;
    worker.running = new Worker(URL.createObjectURL(new Blob([text], { type: 'text/javascript' })));
  } catch {
    worker.broken = true;
    return null;
  }
  worker.running.onmessage = ({ data }) => {
    const call = worker.calls.get(data.call);
    worker.calls.delete(data.call);
    if (data.failure) call?.reject(data.failure);
    else call?.resolve(data);
  };
  // A worker that cannot start (a page policy, no memory) hands its pictures back to the page.
  worker.running.onerror = () => {
    worker.running = null;
    worker.broken = true;
    failAll('unsupported');
  };
  return worker.running;
}

function ask(running, message) {
  return new Promise((resolve, reject) => {
    const call = ++worker.nextCall;
    worker.calls.set(call, { resolve, reject });
    running.postMessage({ ...message, call });
  });
}

async function openInWorker(file) {
  const running = canvasWorker();
  if (!running) return null;
  const job = ++worker.nextJob;
  const { width, height } = await ask(running, { job, open: file });
  return {
    width,
    height,
    render: async (request) => readAsDataUri((await ask(running, { job, render: request })).blob),
    close: () => running.postMessage({ job, close: true }),
  };
}

async function openOnPage(uri) {
  const image = new Image();
  image.src = uri;
  await image.decode();
  const canvas = document.createElement('canvas');
  const draw = pictureDrawer(canvas, image);
  return {
    width: image.naturalWidth || NO_SIZE.width,
    height: image.naturalHeight || NO_SIZE.height,
    async render(request) {
      draw(request);
      const blob = await new Promise((resolve) => canvas.toBlob(resolve, request.type, request.quality));
      if (!blob) throw new Error('The canvas could not encode the picture.');
      return readAsDataUri(blob);
    },
    close() {
      canvas.width = 0;
    },
  };
}

/// Decode a file (read already as `uri`) into { width, height, render(request) → data URI, close() }:
/// in the canvas worker when it can, else on the page, which also reads what the worker cannot
/// (an SVG drawing). Rejects when neither can decode it.
export async function decodePicture(file, uri) {
  const fromWorker = await openInWorker(file).catch(() => null);
  return fromWorker ?? openOnPage(uri);
}
