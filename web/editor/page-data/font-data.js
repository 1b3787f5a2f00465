// The page's font files, read from its inert blocks; takes the place of render/fonts/data.js in the page.
import { fontBlockId, readBlock } from './blocks.js';

/// Give a face's WOFF2 file for one subset as base64 text, or undefined where the face has none.
export function faceData(faceKey, subset) {
  return readBlock(fontBlockId(faceKey, subset));
}
