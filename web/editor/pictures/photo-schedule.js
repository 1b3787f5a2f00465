// How a photo is brought toward its byte budget: first a quality search at the largest
// allowed width, then a few shrinking steps, each encoding counted and bounded.
import { dataUriBytes } from '../../document/picture-size.js';
import { drawnSize } from './geometry.js';
import { SMALLEST_PHOTO_WIDTH } from './budgets.js';

const FIRST_QUALITY = 0.85;
const LOWEST_QUALITY = 0.4;
const QUALITY_STEP = 0.05;
const MOST_QUALITY_TRIES = 12;
const LOWEST_SHRINK_QUALITY = 0.6;
const MOST_SHRINK_STEPS = 6;

// Qualities are counted in hundredths, so 0.85 - 9 × 0.05 lands on 0.40 and not just above it.
const lower = (quality) => Math.round((quality - QUALITY_STEP) * 100) / 100;

/// Fit a photo of the natural size into maxWidth and toward budget bytes. `encode({ width, height }, quality)`
/// draws the photo at that size on white and resolves to a JPEG data URI. Resolves to { uri, bytes, width, height }.
export async function fitPhoto(natural, { maxWidth, budget }, encode) {
  let scale = Math.min(1, maxWidth / natural.width);
  let size = drawnSize(natural.width, natural.height, scale);
  let quality = FIRST_QUALITY;
  let uri = await encode(size, quality);
  for (let tries = 1; dataUriBytes(uri) > budget && quality > LOWEST_QUALITY && tries < MOST_QUALITY_TRIES; tries++) {
    quality = lower(quality);
    uri = await encode(size, quality);
  }
  const shrinkQuality = Math.max(quality, LOWEST_SHRINK_QUALITY);
  for (let steps = 0; steps < MOST_SHRINK_STEPS && dataUriBytes(uri) > budget && size.width > SMALLEST_PHOTO_WIDTH; steps++) {
    const factor = Math.min(0.9, 0.95 * Math.sqrt(budget / dataUriBytes(uri)));
    scale = Math.max(SMALLEST_PHOTO_WIDTH / natural.width, scale * factor);
    size = drawnSize(natural.width, natural.height, scale);
    uri = await encode(size, shrinkQuality);
  }
  return { uri, bytes: dataUriBytes(uri), ...size };
}
