// The looks of pictures: fit, corners, shape, and the focal point that stays in view.
import { makeTable, rowOf } from './table.js';

/// Holds the ways a picture fills its space.
export const PICTURE_FITS = makeTable([
  { id: 'cover', name: 'Fill the space' },
  { id: 'contain', name: 'Show the whole picture' },
]);

/// Holds the picture corners.
export const PICTURE_CORNERS = makeTable([
  { id: 'square', name: 'Square' },
  { id: 'rounded', name: 'Rounded' },
  { id: 'circle', name: 'Circle' },
]);

/// Holds the picture shapes with the short line of their tile and, where fixed, their aspect ratio.
export const PICTURE_SHAPES = makeTable([
  { id: 'auto', name: 'Automatic', line: 'Same height', ratio: '' },
  { id: 'original', name: 'Original', line: 'As taken', ratio: '' },
  { id: 'square', name: 'Square', line: '1:1', ratio: '1/1' },
  { id: 'landscape', name: 'Landscape', line: '3:2', ratio: '3/2' },
  { id: 'wide', name: 'Wide', line: '16:9', ratio: '16/9' },
  { id: 'portrait', name: 'Portrait', line: '2:3', ratio: '2/3' },
]);

/// Holds the nine focal points in reading order; the first word is horizontal, the second vertical.
export const FOCAL_POINTS = Object.freeze([
  'left top', 'center top', 'right top',
  'left center', 'center center', 'right center',
  'left bottom', 'center bottom', 'right bottom',
]);

/// Read a focal point (picture, background photo, card place), else the given default.
export function readFocal(value, fallback = 'center center') {
  return FOCAL_POINTS.includes(value) ? value : fallback;
}

/// Read the corners row of an image element's props (default rounded).
export function readCorners(props) {
  return rowOf(PICTURE_CORNERS, props?.corners, 'rounded');
}

/// Read the fit row of an image element's props; round pictures always fill.
export function readFit(props) {
  const round = readCorners(props).id === 'circle';
  return rowOf(PICTURE_FITS, round ? 'cover' : props?.fit, 'cover');
}

/// Read the shape row of an image element's props; round pictures are always automatic.
export function readShape(props) {
  const round = readCorners(props).id === 'circle';
  return rowOf(PICTURE_SHAPES, round ? 'auto' : props?.shape, 'auto');
}

/// Tell whether a picture is trimmed, so that its focal point matters.
export function isTrimmed(props) {
  return readCorners(props).id === 'circle' || (readShape(props).ratio !== '' && readFit(props).id === 'cover');
}
