// Data the editor page carries in inert blocks (<script type="application/octet-stream">): the
// engine neither compiles nor runs them, so they cost start-up only their parsing as plain text,
// and each is read when first needed. The page build writes them under these ids.

/// Holds the comment between the blocks the first screen draws with and the rest: the program
/// hands the page over without what follows it, and the page fetches that part after start-up.
export const DATA_MARKER = '<!--page-data-->';

/// Holds the id of the empty block that closes the data: where it is, every block is.
export const DATA_END_ID = 'page-data:end';

/// Name the block of a face's WOFF2 file for one subset.
export const fontBlockId = (faceKey, subset) => `font:${faceKey}:${subset}`;

/// Name the block of a sample picture (file name without ".jpg").
export const photoBlockId = (name) => `photo:${name}`;

/// Read the text of the page's block `id`, or undefined where the page has none.
export function readBlock(id) {
  return document.getElementById(id)?.textContent ?? undefined;
}
