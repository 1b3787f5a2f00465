// Writes the editor page's inert data blocks: every face's WOFF2 file per subset and every sample
// picture, under the ids that editor/page-data/ reads them by. The page build puts them at the end
// of the page's body; the generated modules must exist first.
import { FONT_DATA } from '../render/font-data.generated.js';
import { SAMPLE_PHOTOS } from '../document/templates/photos.generated.js';
import { fontBlockId, photoBlockId } from '../editor/page-data/blocks.js';

/// Write the HTML of every data block, one per line.
export function dataBlocks() {
  const blocks = [
    ...Object.entries(FONT_DATA).flatMap(([face, subsets]) =>
      Object.entries(subsets).map(([subset, data]) => [fontBlockId(face, subset), data])),
    ...Object.entries(SAMPLE_PHOTOS).map(([name, uri]) => [photoBlockId(name), uri]),
  ];
  return blocks.map(([id, text]) => {
    // Base64 and data URIs hold no "<", so no text can end its block early.
    if (!/^[\w:;,+/=-]*$/.test(text)) throw new Error(`the data of ${id} is not base64`);
    return `<script type="application/octet-stream" id="${id}">${text}</script>\n`;
  }).join('');
}
