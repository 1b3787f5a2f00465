// Pixel sizes and crops of prepared pictures.

/// Give the size a picture is drawn at for a scale: each side rounded, at least 1.
export function drawnSize(width, height, scale) {
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

/// Give the largest centred part of a width × height picture with the proportion across:down: { x, y, w, h }.
export function centredCrop(width, height, across, down) {
  if (width / height > across / down) {
    const w = (height * across) / down;
    return { x: (width - w) / 2, y: 0, w, h: height };
  }
  const h = (width * down) / across;
  return { x: 0, y: (height - h) / 2, w: width, h };
}
