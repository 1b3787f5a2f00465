// The sharing tags that social networks read when a page's address is shared.
import { escapeHtml } from '../../document/escape.js';
import { siteSettings } from '../../document/settings.js';
import { addressOf } from './address.js';
import { pageDescription, pageTitle, trimmedText } from './titles.js';

function property(name, content) {
  return `<meta property="${name}" content="${escapeHtml(content)}">`;
}

// Gives a page's public address: the site address and its file name, the home page as the address and "/".
function pageAddress(address, fileName) {
  return addressOf(address, fileName === 'index.html' ? '' : fileName);
}

/// Write the sharing tag lines of a page, in their fixed order, ending with the twitter card when there is a picture.
export function sharingTagLines(doc, page, { address, fileName, share, sharePath }) {
  const lines = [property('og:type', 'website'), property('og:title', pageTitle(doc, page))];
  const siteName = trimmedText(siteSettings(doc).siteName);
  if (siteName) lines.push(property('og:site_name', siteName));
  const description = pageDescription(doc, page);
  if (description) lines.push(property('og:description', description));
  if (address) lines.push(property('og:url', pageAddress(address, fileName)));
  if (sharePath) {
    lines.push(property('og:image', address ? addressOf(address, sharePath) : sharePath));
    if (share.own) lines.push(property('og:image:width', '1200'), property('og:image:height', '630'));
    if (share.description) lines.push(property('og:image:alt', share.description));
    lines.push('<meta name="twitter:card" content="summary_large_image">');
  }
  return lines;
}
