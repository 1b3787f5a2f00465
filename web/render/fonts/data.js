// The font files' bytes as base64 text. Here they come from the generated module; the page build
// puts them into inert blocks of the page instead (see build.mjs), so the engine never compiles them.
import { FONT_DATA } from '../font-data.generated.js';

/// Give a face's WOFF2 file for one subset as base64 text, or undefined where the face has none.
export function fontData(faceKey, subset) {
  return FONT_DATA[faceKey]?.[subset];
}
