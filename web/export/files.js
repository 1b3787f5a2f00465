// The exported website as a list of files: every page, the style sheet, then every photo.
import { pageList } from '../document/tree.js';
import { fileNamesOf } from '../render/page-names.js';
import { pageDocument } from '../render/page.js';
import { siteStyleSheet } from '../render/index.js';
import { photoBytes } from './photo-bytes.js';
import { createPhotoRegistry } from '../render/photos.js';

/// Name the style sheet every exported page links to.
export const STYLE_SHEET = 'style.css';

// Renders every page into one registry: { pages: [{ name, data }], photos: the registry }.
function renderPages(doc, { credit }) {
  const photos = createPhotoRegistry();
  const pages = pageList(doc);
  const names = fileNamesOf(pages);
  const files = pages.map((page, index) => ({
    name: names[index],
    data: pageDocument(doc, { credit, page, photos, styleSheet: STYLE_SHEET }),
  }));
  return { pages: files, photos };
}

/// Count what an export would write, for the export dialog: { pageNames, photoCount } (pages rendered without the credit).
export function exportCounts(doc) {
  const { pages, photos } = renderPages(doc, { credit: false });
  return { pageNames: pages.map((page) => page.name), photoCount: photos.files.length };
}

/// Build the export's files [{ name, data }] in order: pages, "style.css", then the photos as bytes.
/// Without a credit flag the site's `includeCredit` setting decides.
export function exportFileSet(doc, { credit } = {}) {
  const { pages, photos } = renderPages(doc, { credit });
  return [
    ...pages,
    { name: STYLE_SHEET, data: siteStyleSheet(doc) },
    ...photos.files.map((file) => ({ name: file.name, data: photoBytes(file.source) })),
  ];
}
