// The page's sample pictures, read from its inert blocks; takes the place of document/templates/sample-photos.js in the page.
import { photoBlockId, readBlock } from './blocks.js';

/// Give a sample picture (file name without ".jpg") as a data: URI, or undefined where there is none.
export function samplePhotoFile(name) {
  return readBlock(photoBlockId(name));
}
