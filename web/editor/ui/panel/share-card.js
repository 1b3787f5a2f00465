// The share card preview and the address notes of the Website group.
import { siteAddress } from '../../../document/address.js';
import { escapeHtml } from '../../../document/escape.js';
import { siteSettings } from '../../../document/settings.js';
import { pageList } from '../../../document/tree.js';
import { sharePicture } from '../../../render/head/share.js';
import { pageTitle, trimmedText } from '../../../render/head/titles.js';

/// Holds the example address the address field's placeholder and warning show.
export const EXAMPLE_ADDRESS = 'https://www.cafe-luna.com';

/// Give the host line of the share card: the site address's host in capitals, or the example's.
export function shareHost(doc) {
  const address = siteAddress(siteSettings(doc)) || EXAMPLE_ADDRESS;
  return new URL(address).host.toUpperCase();
}

/// Build the share card as a social network shows the site's link: picture, host, title, description.
export function shareCardMarkup(doc) {
  const picture = sharePicture(doc);
  const description = trimmedText(siteSettings(doc).description);
  return `<div class="shareCard" data-share-card>`
    + (picture ? `<img class="shareImg" alt="" src="${escapeHtml(picture.source)}">` : '')
    + `<div class="shareText"><div class="shareHost">${escapeHtml(shareHost(doc))}</div>`
    + `<div class="shareTitle">${escapeHtml(pageTitle(doc, pageList(doc)[0]))}</div>`
    + (description ? `<div class="shareDesc">${escapeHtml(description)}</div>` : '')
    + '</div></div>';
}

/// Give the note under the address field: { text, warn }.
export function addressNote(doc) {
  const typed = trimmedText(siteSettings(doc).siteUrl);
  if (!typed) return { text: 'Facebook and WhatsApp need it to find the picture. Type it once your website is online, then export again.', warn: false };
  const address = siteAddress(siteSettings(doc));
  if (address) return { text: `Your pages will point to ${address}/`, warn: false };
  return { text: `That doesn't look like a web address yet. It should look like ${EXAMPLE_ADDRESS}.`, warn: true };
}

/// Give the note under the share picture list, for the chosen mode and whether a picture was found.
export function shareNote(doc) {
  const mode = siteSettings(doc).shareMode;
  const picture = sharePicture(doc);
  if (mode === 'none') return 'The card shows the title and the line alone.';
  if (mode === 'own') {
    return picture?.own ? 'Loomwell trims it to the wide shape these cards use.'
      : 'Until you choose one, the first photo on your home page is used. A wide picture works best: Loomwell trims it to 1200 by 630.';
  }
  return picture ? 'To change it, change that photo, or choose a picture of your own.'
    : 'Your home page has no photo yet. Add one, or choose a picture of your own.';
}
