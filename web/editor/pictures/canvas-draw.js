// Drawing a decoded picture onto a canvas, the same in the page and in the canvas worker.

/// Make the drawing function of one decoded picture on one canvas: draw({ width, height, crop, white })
/// sizes the canvas, fills it white when asked and draws the crop { x, y, w, h } of the picture over
/// all of it with high-quality smoothing. A repeat of the last request leaves the canvas as it is,
/// so a quality search encodes one drawing many times. It uses nothing from outside itself, because
/// the worker receives it as text.
export function pictureDrawer(canvas, picture) {
  let drawn = '';
  return function draw({ width, height, crop, white }) {
    const key = [width, height, crop.x, crop.y, crop.w, crop.h, white].join();
    if (key === drawn) return;
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    if (white) {
      context.fillStyle = '#ffffff';
      context.fillRect(0, 0, width, height);
    }
    context.drawImage(picture, crop.x, crop.y, crop.w, crop.h, 0, 0, width, height);
    drawn = key;
  };
}
