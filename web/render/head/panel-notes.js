// What the property panel tells the person about how search engines read their pages.
import { escapeHtml } from '../../document/escape.js';
import { siteSettings } from '../../document/settings.js';
import { pageList } from '../../document/tree.js';
import { contactFacts } from './contact.js';
import { isHomePage, pageDescription, trimmedText } from './titles.js';

const OWN_WORDS = 'The grey line under this page in Google results.';

/// Tell in sentences what search engines read about the business: name, phone and address, or what is missing.
export function searchEngineSummary(doc) {
  const facts = contactFacts(doc);
  if (!facts.phone && !facts.address) {
    return 'Add a button that calls you, or one with Directions to your address, and your pages tell Google your'
      + ' name, number and address. Nothing is sent until then.';
  }
  const name = trimmedText(siteSettings(doc).siteName);
  if (!name) return 'Give your website a name above, and your pages tell Google your number and address too.';
  const sentences = [`Name: ${name}`];
  if (facts.phone) {
    const from = facts.source === 'whatsapp' ? ' (from your WhatsApp button)' : ' (from your phone button)';
    sentences.push(`Phone: ${facts.phone}${from}`);
  }
  if (facts.address) sentences.push(`Address: ${facts.address} (from your Directions button)`);
  return `${sentences.join('. ')}. Change those buttons and this follows.`;
}

function twinPage(doc, page) {
  const description = pageDescription(doc, page);
  return pageList(doc).find((other) => other !== page && pageDescription(doc, other) === description) ?? null;
}

function noteFor(doc, page) {
  if (!trimmedText(page.description)) {
    return trimmedText(siteSettings(doc).description)
      ? { warning: true, text: escapeHtml("Empty, so this page uses your home page's description. Give it words of its own, so Google can tell your pages apart.") }
      : { warning: false, text: escapeHtml(OWN_WORDS) };
  }
  const twin = twinPage(doc, page);
  if (!twin) return { warning: false, text: escapeHtml(OWN_WORDS) };
  if (isHomePage(doc, twin)) {
    return { warning: true, text: escapeHtml("The same as your home page's description. Change it, so Google can tell your pages apart.") };
  }
  const name = escapeHtml(trimmedText(twin.name) || 'Untitled');
  return { warning: true, text: `The same as the page "${name}". Change one of them, so Google can tell your pages apart.` };
}

/// Write the description note of a page other than the first: { html, warning }, html holding the counter and the note.
export function pageDescriptionNote(doc, page) {
  const stored = typeof page?.description === 'string' ? page.description : '';
  const { warning, text } = noteFor(doc, page ?? {});
  return { html: `<span data-pagedesccount>${Array.from(stored).length}</span>/160. ${text}`, warning };
}
