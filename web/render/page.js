// The complete HTML document of one exported (or previewed) page: head, sharing tags,
// structured data and the site wrapper around the page body.
import { escapeHtml } from '../document/escape.js';
import { readPicture } from '../document/pictures.js';
import { includesCredit, siteSettings } from '../document/settings.js';
import { pageList } from '../document/tree.js';
import { fileNamesOf } from './page-names.js';
import { renderPageBody, siteStyle } from './index.js';
import { isPhotoFile, photoPath } from './photos.js';
import { siteAddress } from '../document/address.js';
import { contactFacts } from './head/contact.js';
import { sharePicture } from './head/share.js';
import { sharingTagLines } from './head/sharing.js';
import { structuredDataLine } from './head/structured.js';
import { readLanguage } from '../document/looks/languages.js';
import { pageDescription, pageTitle } from './head/titles.js';

/// Write the document of a page. Options: credit (default from the settings), page (default the first),
/// photos (the export's photo registry; without one pictures stay data URIs), styleSheet (default "style.css").
export function pageDocument(doc, options = {}) {
  const settings = siteSettings(doc);
  const pages = pageList(doc);
  const page = options.page ?? pages[0];
  const credit = options.credit ?? includesCredit(settings);
  const toPath = (source) => photoPath(options.photos, source);
  // Pictures register in the order they appear: the tab icon, the share picture, then the body.
  const favicon = readPicture(settings.favicon);
  const iconPath = favicon ? toPath(favicon) : '';
  const share = sharePicture(doc);
  const shareSource = share ? toPath(share.source) : '';
  const sharePath = isPhotoFile(shareSource) ? shareSource : '';
  const address = siteAddress(settings);
  const fileName = fileNamesOf(pages)[pages.findIndex((p) => p === page || p.id === page?.id)] ?? 'index.html';
  const description = pageDescription(doc, page);
  const structured = structuredDataLine(doc, { address, facts: contactFacts(doc), sharePath });
  const body = renderPageBody(doc, page, { editing: false, photoPath: toPath });
  const lines = [
    '<!DOCTYPE html>',
    `<html lang="${escapeHtml(readLanguage(settings).id)}">`,
    '<head>',
    ...(credit ? ['<!-- Made with Loomwell -->'] : []),
    '<meta charset="UTF-8">',
    '<meta name="viewport" content="width=device-width, initial-scale=1">',
    `<title>${escapeHtml(pageTitle(doc, page))}</title>`,
    ...(description ? [`<meta name="description" content="${escapeHtml(description)}">`] : []),
    ...sharingTagLines(doc, page, { address, fileName, share, sharePath }),
    ...(structured ? [structured] : []),
    ...(iconPath ? [`<link rel="icon" href="${escapeHtml(iconPath)}">`] : []),
    `<link rel="stylesheet" href="${escapeHtml(options.styleSheet ?? 'style.css')}">`,
    '</head>',
    '<body>',
    `<div class="cw-site" style="${escapeHtml(siteStyle(doc))}">`,
    body,
    '</div>',
    '</body>',
    '</html>',
  ];
  return lines.map((line) => `${line}\n`).join('');
}
