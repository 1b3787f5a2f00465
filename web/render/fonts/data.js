// The font files' bytes, read in this one place so that how the page holds them can change here alone.
import { FONT_DATA } from '../font-data.generated.js';

/// Give the base64 text of a face's WOFF2 file for one subset, or undefined when the face has no such file.
export function faceData(faceKey, subset) {
  return FONT_DATA[faceKey]?.[subset];
}
