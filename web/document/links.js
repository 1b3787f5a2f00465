// Link values: how a link item's link is built from typed words, read back, recognised and filtered.
import { isNonBlank } from './values.js';

/// Holds the six link kinds, in the order the panel offers them.
export const LINK_KINDS = ['web', 'section', 'phone', 'whatsapp', 'email', 'directions'];

/// Holds WhatsApp's click-to-chat address, to which the number's digits are appended.
export const WHATSAPP_ADDRESS = 'https://wa.me/';
/// Holds Google Maps' directions address, to which the URI-encoded destination is appended.
export const DIRECTIONS_ADDRESS = 'https://www.google.com/maps/dir/?api=1&destination=';

/// Holds the street address the templates put into their Directions buttons, for the person to replace.
export const TEMPLATE_ADDRESS = '123 Your Street, Your Town';

const whatsappPattern = /^https?:\/\/wa\.me\/(\d+)\/?$/i;
const directionsPattern = /^https:\/\/www\.google\.com\/maps\/dir\/\?api=1&destination=([^&#\s]*)$/i;
const searchPattern = /^https:\/\/www\.google\.com\/maps\/search\/([^/?#\s]+)\/?$/i;
const pageFileName = /^[a-z0-9][a-z0-9-]*\.html(#[A-Za-z0-9_-]+)?$/;
const pageLinkPattern = /^page:[A-Za-z0-9_-]+$/;

const text = (value) => (typeof value === 'string' ? value.trim() : '');

/// Guess the kind of a stored link: phone, email, section, whatsapp, directions, or else web.
export function guessLinkKind(link) {
  const value = text(link);
  if (/^tel:/i.test(value)) return 'phone';
  if (/^mailto:/i.test(value)) return 'email';
  if (/^(#|page:)/i.test(value)) return 'section';
  if (whatsappPattern.test(value)) return 'whatsapp';
  if (directionsPattern.test(value) || searchPattern.test(value)) return 'directions';
  return 'web';
}

/// Return the kind of a link item: its `linkKind` when that is one of the six, else the kind guessed from `link`.
export function linkKindOf(item) {
  return LINK_KINDS.includes(item?.linkKind) ? item.linkKind : guessLinkKind(item?.link);
}

/// Tell whether a link item has a link: a known `linkKind`, or a `link` that is not blank.
export function hasLink(item) {
  return LINK_KINDS.includes(item?.linkKind) || isNonBlank(item?.link);
}

/// Normalise a typed WhatsApp number to its international digits ("06…" becomes "36…", a leading "00" goes).
export function whatsappNumber(typed) {
  const value = text(typed);
  const digits = value.replace(/\D/g, '');
  if (value.startsWith('+')) return digits;
  if (digits.startsWith('00')) return digits.slice(2);
  return digits.startsWith('06') ? '36' + digits.slice(2) : digits;
}

/// Show phone digits grouped: "+36 1 234 5678", "+36 20 123 4567", otherwise "+" and the digits.
export function phoneDisplay(digits, space = ' ') {
  const groups = /^(36)(1)(\d{3})(\d{4})$/.exec(digits) ?? /^(36)(\d{2})(\d{3})(\d{4})$/.exec(digits);
  return groups ? '+' + groups.slice(1).join(space) : '+' + digits;
}

/// Build the stored link of a kind from the typed value; an empty value gives "" (unset).
export function buildLink(kind, typed) {
  const value = text(typed);
  if (!value) return '';
  switch (kind) {
    case 'phone': return 'tel:' + value.replace(/[^\d+]/g, '');
    case 'whatsapp': {
      const digits = whatsappNumber(value);
      return digits ? WHATSAPP_ADDRESS + digits : '';
    }
    case 'directions': return DIRECTIONS_ADDRESS + encodeURIComponent(wellFormed(value.replace(/\s+/g, ' ').slice(0, 200)));
    case 'email': return 'mailto:' + value;
    case 'section': return /^(#|page:)/i.test(value) ? value : '#' + value;
    default: return /^(https?:\/\/|\/|#)/i.test(value) ? value : 'https://' + value;
  }
}

// Cutting at 200 code units may split a surrogate pair; encodeURIComponent throws on a lone half.
function wellFormed(value) {
  return value.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '');
}

/// Read a stored link back into the words shown in its field.
export function readLink(link, kind) {
  const value = typeof link === 'string' ? link : '';
  if (kind === 'whatsapp') {
    const chat = whatsappPattern.exec(value.trim());
    if (chat) return '+' + chat[1];
  }
  if (kind === 'directions') {
    const place = directionsPattern.exec(value.trim()) ?? searchPattern.exec(value.trim());
    if (place) return decodeOrRaw(place[1].replace(/\+/g, ' '));
  }
  return value.replace(/^(tel:|mailto:)/i, '');
}

function decodeOrRaw(value) {
  try {
    return decodeURIComponent(value);
  } catch {
    return value;
  }
}

/// Filter an href to the safe ones: web, mail, phone, in-page, site-relative and page file links; else "".
export function safeHref(href) {
  const value = text(href);
  return /^(https?:\/\/|mailto:|tel:|#|\/|\.\/)/i.test(value) || pageFileName.test(value) ? value : '';
}

/// Filter an href that may also be a "page:" link to a page id; else as the safe-href filter.
export function pageLinkHref(href) {
  const value = text(href);
  return pageLinkPattern.test(value) ? value : safeHref(value);
}

/// Tell whether a link opens in a new tab: only web addresses, when the item asks or its kind is whatsapp or directions.
export function opensInNewTab(href, item) {
  if (!/^https?:/i.test(text(href))) return false;
  return item?.openInNewTab === true || ['whatsapp', 'directions'].includes(linkKindOf(item));
}
