// The canvas worker: decodes picture files and draws and encodes them off the page's own thread,
// so a large photo does not hold the editor up. It is started from its own text (see canvas-jobs.js).

/// Serve the worker's messages, given the drawing function (see canvas-draw.js). Messages carry a
/// `call` number, answered once, and a `job` (one picture): { open: file } answers { width, height };
/// { render: request } answers { blob }; { close: true } lets the picture go. Failures answer
/// { failure }: "unsupported" (no canvas here), "decode" or "encode". It uses nothing from outside itself.
export function serveCanvas(pictureDrawer) {
  const pictures = new Map();
  async function answer({ job, open, render }) {
    if (open) {
      if (typeof OffscreenCanvas !== 'function' || typeof createImageBitmap !== 'function') throw 'unsupported';
      const canvas = new OffscreenCanvas(1, 1);
      if (!canvas.getContext('2d') || typeof canvas.convertToBlob !== 'function') throw 'unsupported';
      const bitmap = await createImageBitmap(open).catch(() => { throw 'decode'; });
      pictures.set(job, { bitmap, canvas, draw: pictureDrawer(canvas, bitmap) });
      return { width: bitmap.width, height: bitmap.height };
    }
    const picture = pictures.get(job);
    if (!picture) throw 'encode';
    picture.draw(render);
    return { blob: await picture.canvas.convertToBlob({ type: render.type, quality: render.quality }) };
  }
  self.onmessage = async ({ data }) => {
    if (data.close) {
      pictures.get(data.job)?.bitmap.close();
      pictures.delete(data.job);
      return;
    }
    try {
      self.postMessage({ call: data.call, ...(await answer(data)) });
    } catch (failure) {
      self.postMessage({ call: data.call, failure: typeof failure === 'string' ? failure : 'encode' });
    }
  };
}
