// The exported website as a list of files: every page, the style sheet, then every photo and font file.
import { pageList } from '../document/tree.js';
import { fileNamesOf } from '../render/page-names.js';
import { pageDocument } from '../render/page.js';
import { siteStyleSheet } from '../render/index.js';
import { photoBytes } from './photo-bytes.js';
import { createPhotoRegistry, isPhotoFile } from '../render/photos.js';

/// Name the style sheet every exported page links to.
export const STYLE_SHEET = 'style.css';

// Renders every page, then the style sheet, into one file registry: { pages: [{ name, data }],
// styleSheet, files: the registry, whose photos come first and font files after them }.
function renderSite(doc, { credit }) {
  const files = createPhotoRegistry();
  const pages = pageList(doc);
  const names = fileNamesOf(pages);
  const rendered = pages.map((page, index) => ({
    name: names[index],
    data: pageDocument(doc, { credit, page, photos: files, styleSheet: STYLE_SHEET }),
  }));
  return { pages: rendered, styleSheet: siteStyleSheet(doc, { files }), files };
}

/// Count what an export would write, for the export dialog: { pageNames, photoCount, fontCount } (pages rendered without the credit).
export function exportCounts(doc) {
  const { pages, files } = renderSite(doc, { credit: false });
  const photoCount = files.files.filter((file) => isPhotoFile(file.name)).length;
  return { pageNames: pages.map((page) => page.name), photoCount, fontCount: files.files.length - photoCount };
}

/// Build the export's files [{ name, data }] in order: pages, "style.css", then the photos and the
/// font files as bytes. Without a credit flag the site's `includeCredit` setting decides.
export function exportFileSet(doc, { credit } = {}) {
  const { pages, styleSheet, files } = renderSite(doc, { credit });
  return [
    ...pages,
    { name: STYLE_SHEET, data: styleSheet },
    ...files.files.map((file) => ({ name: file.name, data: photoBytes(file.source) })),
  ];
}
