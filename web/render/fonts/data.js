// The font files' bytes as base64 text, read in this one place. Here they come from the generated
// module; the page build puts them into inert blocks of the page instead (see build.mjs), so the
// engine never compiles them.
import { FONT_DATA } from '../font-data.generated.js';

/// Give the base64 text of a face's WOFF2 file for one subset, or undefined when the face has no such file.
export function faceData(faceKey, subset) {
  return FONT_DATA[faceKey]?.[subset];
}
