// The structured data search engines read about the business, as one JSON-LD script.
import { siteSettings } from '../../document/settings.js';
import { addressOf } from './address.js';
import { trimmedText } from './titles.js';

const jsonEscapes = { '<': '\\u003c', '>': '\\u003e', '&': '\\u0026' };

/// Write JSON compactly with "<", ">" and "&" as escapes, safe to stand inside a script element.
export function scriptSafeJson(value) {
  return JSON.stringify(value).replace(/[<>&]/g, (c) => jsonEscapes[c]);
}

/// Build the LocalBusiness object from the facts, or null when there is no name or nothing to tell.
export function businessData(doc, { address, facts, sharePath }) {
  const name = trimmedText(siteSettings(doc).siteName);
  if (!name || (!facts.phone && !facts.address)) return null;
  const data = { '@context': 'https://schema.org', '@type': 'LocalBusiness', name };
  const description = trimmedText(siteSettings(doc).description);
  if (description) data.description = description;
  if (address) data.url = addressOf(address, '');
  if (facts.phone) data.telephone = facts.phone;
  if (facts.address) data.address = { '@type': 'PostalAddress', streetAddress: facts.address };
  if (address && sharePath) data.image = addressOf(address, sharePath);
  return data;
}

/// Write the structured data line of a page head, or '' when there is none.
export function structuredDataLine(doc, context) {
  const data = businessData(doc, context);
  return data ? `<script type="application/ld+json">${scriptSafeJson(data)}</script>` : '';
}
