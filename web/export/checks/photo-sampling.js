// Sampling a photo under lines of text: the photo as it covers its box, cut to each line,
// drawn at a quarter size with its overlay, and the lowest contrast with the text colour.
import { channelLuminance, luminanceContrast } from '../../document/colour.js';

const SAMPLE_SCALE = 0.25;

/// Make the store of decoded photos for one run: each picture is decoded once, on first use.
export function photoStore() {
  const decoded = new Map();
  return (url) => {
    if (!decoded.has(url)) {
      const image = new Image();
      image.src = url;
      decoded.set(url, image.decode().then(() => image, () => null));
    }
    return decoded.get(url);
  };
}

// Where the photo lies when it covers the box from its anchor: its left, top and scale.
function coverPlacement(image, box, anchor) {
  const scale = Math.max(box.width / image.naturalWidth, box.height / image.naturalHeight);
  return {
    scale,
    left: box.left + (box.width - image.naturalWidth * scale) * anchor.x,
    top: box.top + (box.height - image.naturalHeight * scale) * anchor.y,
  };
}

// The lowest contrast of the text colour with any pixel of the photo under one line; null when it cannot be read.
function lineContrast(canvas, image, placement, line, overlay, textLuminance) {
  const width = Math.max(1, Math.round(line.width * SAMPLE_SCALE));
  const height = Math.max(1, Math.round(line.height * SAMPLE_SCALE));
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, width, height);
  context.imageSmoothingEnabled = true;
  context.imageSmoothingQuality = 'high';
  const { scale, left, top } = placement;
  context.drawImage(image, (line.left - left) / scale, (line.top - top) / scale, line.width / scale, line.height / scale, 0, 0, width, height);
  if (overlay && overlay[3] > 0) {
    context.fillStyle = `rgba(${overlay[0]},${overlay[1]},${overlay[2]},${overlay[3]})`;
    context.fillRect(0, 0, width, height);
  }
  let pixels;
  try {
    pixels = context.getImageData(0, 0, width, height).data;
  } catch {
    return null;
  }
  let lowest = Infinity;
  for (let i = 0; i < pixels.length; i += 4) {
    lowest = Math.min(lowest, luminanceContrast(textLuminance, channelLuminance(pixels[i], pixels[i + 1], pixels[i + 2])));
  }
  return lowest;
}

/// Measure text lines on a photo: the lowest contrast under any line cut to the box, or null without a result.
export function photoContrast({ image, box, anchor, overlay, lines, text }) {
  const placement = coverPlacement(image, box, anchor);
  const canvas = document.createElement('canvas');
  const textLuminance = channelLuminance(text[0], text[1], text[2]);
  let lowest = null;
  for (const rect of lines) {
    const left = Math.max(rect.left, box.left);
    const top = Math.max(rect.top, box.top);
    const line = { left, top, width: Math.min(rect.right, box.right) - left, height: Math.min(rect.bottom, box.bottom) - top };
    if (line.width < 1 || line.height < 1) continue;
    const ratio = lineContrast(canvas, image, placement, line, overlay, textLuminance);
    if (ratio === null) return null;
    lowest = lowest === null ? ratio : Math.min(lowest, ratio);
  }
  return lowest;
}
