// The words that say where a link goes ("Goes to" in the link panel). Pure, so Node checks them.
import { guessLinkKind, phoneDisplay, readLink } from '../../document/links.js';
import { builderName, sectionType } from '../../document/sections.js';
import { currentPage, pageList } from '../../document/tree.js';
import { linkPlace, pageName } from './link-places.js';

function describePlace(doc, pageId, href) {
  const place = linkPlace(doc, pageId, href);
  if (place.pageMissing) return 'A page that has been deleted';
  if (place.sectionMissing) return 'A section that has been deleted';
  if (!place.section) return 'The top of the page ' + pageName(place.page);
  if (sectionType(place.section) === 'footer' || place.section === doc?.site?.footer) return 'The footer';
  const name = builderName(place.section);
  const words = name ? `The ${name} section` : 'A section';
  if (pageList(doc).length > 1 && place.page !== currentPage(doc, pageId)) return `${words} on the page ${pageName(place.page)}`;
  return name ? words : `${words} on this page`;
}

/// Say where an href goes, as the link panel shows it, seen from the current page.
export function describeLink(doc, pageId, href) {
  const value = typeof href === 'string' ? href.trim() : '';
  const mail = /^mailto:(.+)$/i.exec(value);
  if (mail) return 'An email to ' + mail[1];
  const phone = /^tel:(.+)$/i.exec(value);
  if (phone) return 'A phone call to ' + phone[1];
  if (/^(page:|#)/i.test(value)) return describePlace(doc, pageId, value);
  const kind = guessLinkKind(value);
  if (kind === 'whatsapp') return 'A WhatsApp chat with ' + phoneDisplay(readLink(value, kind).slice(1));
  if (kind === 'directions') return 'Directions to ' + readLink(value, kind);
  return 'The web page ' + value.replace(/^https?:\/\//i, '').replace(/\/$/, '');
}
