// Writes the editor page's inert data blocks: every face's WOFF2 file per subset and every sample
// picture, under the ids that editor/page-data/ reads them by. The page build puts them at the end
// of the page's body: first the few the first screen draws with (the editor's own face and the
// Latin letters of the start gallery's heading faces), then the marker at which the program cuts
// the page in two, then the rest. The generated modules must exist first.
import { FONT_DATA } from '../render/font-data.generated.js';
import { EDITOR_FACE, FONT_FACES } from '../render/fonts/faces.js';
import { SAMPLE_PHOTOS } from '../document/templates/photos.generated.js';
import { TEMPLATES } from '../document/templates/table.js';
import { pairById } from '../document/looks/font-list.js';
import { DATA_END_ID, DATA_MARKER, fontBlockId, photoBlockId } from '../editor/page-data/blocks.js';

// The blocks the first screen needs: the editor's face and the gallery tiles' heading faces.
function firstScreenBlocks() {
  const headings = TEMPLATES.map((record) => pairById(record.fonts)?.heading);
  const tiles = FONT_FACES.filter((face) => face.style === 'normal' && headings.includes(face.font));
  return new Set([
    ...['latin', 'latin-ext'].map((subset) => fontBlockId(EDITOR_FACE.key, subset)),
    ...tiles.map((face) => fontBlockId(face.key, 'latin')),
  ]);
}

// Base64 and data URIs hold no "<", so no text can end its block early.
function block([id, text]) {
  if (!/^[\w:;,+/=-]*$/.test(text)) throw new Error(`the data of ${id} is not base64`);
  return `<script type="application/octet-stream" id="${id}">${text}</script>\n`;
}

/// Write the HTML of every data block, one per line: the first screen's, the marker, the rest and
/// the empty closing block.
export function dataBlocks() {
  const blocks = [
    ...Object.entries(FONT_DATA).flatMap(([face, subsets]) =>
      Object.entries(subsets).map(([subset, data]) => [fontBlockId(face, subset), data])),
    ...Object.entries(SAMPLE_PHOTOS).map(([name, uri]) => [photoBlockId(name), uri]),
  ];
  const first = firstScreenBlocks();
  const early = blocks.filter(([id]) => first.has(id));
  const late = blocks.filter(([id]) => !first.has(id));
  return [...early.map(block), `${DATA_MARKER}\n`, ...late.map(block), block([DATA_END_ID, ''])].join('');
}
