// The quick export checks: things in the document worth a second look before it goes online,
// found from the document alone and worded in a fixed order.
import { TEMPLATE_ADDRESS, hasLink, linkKindOf, readLink, safeHref } from '../../document/links.js';
import { readLogo } from '../../document/pictures.js';
import { navButton, navColour, navEnabled, navExtraLinks, navSettings, siteSettings } from '../../document/settings.js';
import { allSections, buttonItemsOf, pageList, visitElements } from '../../document/tree.js';
import { isNonBlank } from '../../document/values.js';
import { siteAddress } from '../../document/address.js';
import { BUSINESS_NAMES } from '../../document/business-names.js';
import { sharePicture } from '../../render/head/share.js';
import { pageDescription, trimmedText } from '../../render/head/titles.js';
import { barColour } from '../../render/menubar.js';
import { navLinkColour, navNameColour } from '../../render/menubar-css.js';
import { contrastRatio } from '../../document/colour.js';
import { FOOTER_PLACE, countAt, isMultiPage, placeCounter, withPlaces } from './places.js';
import { sampleMessages } from './samples.js';
import { letterMessages } from './letters.js';

const LARGE_TEXT_THRESHOLD = 3;
const entities = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#39;': "'", '&apos;': "'" };

// What a "#" or "page:" link points at that is gone: 'section', 'page', or '' when it is fine or another kind.
function missingTarget(link, known) {
  const value = typeof link === 'string' ? link.trim() : '';
  if (value.length > 1 && value.startsWith('#')) return known.sections.has(value.slice(1)) ? '' : 'section';
  if (value.startsWith('page:')) return known.pages.has(value.slice(5)) ? '' : 'page';
  return '';
}

// The hrefs of the links in stored rich text, with the entities of the attribute decoded.
function textHrefs(html) {
  if (typeof html !== 'string') return [];
  return [...html.matchAll(/<a\b[^>]*?\shref\s*=\s*(?:"([^"]*)"|'([^']*)')/gi)]
    .map((match) => (match[1] ?? match[2]).replace(/&(?:amp|lt|gt|quot|#39|apos);/g, (entity) => entities[entity]));
}

function isPlaceholderAddress(item) {
  if (linkKindOf(item) !== 'directions' || typeof item.link !== 'string') return false;
  return readLink(item.link, 'directions').replace(/\s+/g, ' ').trim() === TEMPLATE_ADDRESS;
}

// Counts every finding of the elements, per place.
function countElementFindings(doc, known) {
  const counts = Object.fromEntries(['noLink', 'deletedPage', 'deletedSection', 'placeholder', 'textLink',
    'pictureUnset', 'pictureDeleted', 'noDescription'].map((key) => [key, placeCounter()]));
  visitElements(doc, (element, row, section, card, page) => {
    const place = page ? page.id : FOOTER_PLACE;
    const props = element.props && typeof element.props === 'object' ? element.props : {};
    if (element.type === 'button') {
      for (const item of buttonItemsOf(element.props)) {
        const missing = missingTarget(item.link, known);
        if (!isNonBlank(item.link)) countAt(counts.noLink, place);
        else if (missing === 'page') countAt(counts.deletedPage, place);
        else if (missing === 'section') countAt(counts.deletedSection, place);
        else if (isPlaceholderAddress(item)) countAt(counts.placeholder, place);
      }
    } else if (element.type === 'text') {
      for (const href of textHrefs(props.text)) if (missingTarget(href, known)) countAt(counts.textLink, place);
    } else if (element.type === 'image') {
      const src = typeof props.src === 'string' ? props.src : '';
      if (src && !src.startsWith('data:image/svg+xml') && !isNonBlank(props.alt)) countAt(counts.noDescription, place);
      if (hasLink(props)) {
        if (!isNonBlank(props.link)) countAt(counts.pictureUnset, place);
        else if (missingTarget(props.link, known)) countAt(counts.pictureDeleted, place);
      }
    }
  });
  return counts;
}

// The message of a counter with the place phrase, singular or plural; nothing when it counted nothing.
function placed(doc, counter, one, many) {
  if (!counter.total) return [];
  return [withPlaces(doc, counter.places, counter.total === 1 ? one : `${counter.total} ${many}`)];
}

function menuBarMessages(doc, known) {
  const settings = siteSettings(doc);
  const nav = navSettings(settings);
  if (!navEnabled(nav)) return [];
  const messages = [];
  const button = navButton(nav);
  if (button) {
    const missing = missingTarget(button.link, known);
    if (!isNonBlank(button.link)) messages.push("The button in the menu bar has no link set. It won't go anywhere when clicked.");
    else if (missing === 'page') messages.push('The button in the menu bar points at a page that has been deleted.');
    else if (missing === 'section') messages.push('The button in the menu bar points at a section that has been deleted.');
  }
  const unusable = navExtraLinks(nav).filter((link) => !isNonBlank(link.text) || !safeHref(link.link)).length;
  if (unusable === 1) messages.push('A link of your own in the menu bar has no words or no web address, so the bar leaves it out.');
  if (unusable > 1) messages.push(`${unusable} links of your own in the menu bar have no words or no web address, so the bar leaves them out.`);
  const pages = pageList(doc);
  const hardOnAnyPage = (colourOn) => pages.some((page) => contrastRatio(colourOn(settings, page), barColour(settings, page)) < LARGE_TEXT_THRESHOLD);
  if (navColour(nav.linkColor) && hardOnAnyPage(navLinkColour)) {
    messages.push("The links in the menu bar are hard to read on the bar's color. Pick another color under Links in the bar.");
  }
  const nameShown = isNonBlank(settings.siteName) && !(readLogo(nav.logo) && nav.logoMode === 'only');
  if (navColour(nav.nameColor) && nameShown && hardOnAnyPage(navNameColour)) {
    messages.push("The name in the menu bar is hard to read on the bar's color. Pick another color under Name in the bar.");
  }
  return messages;
}

function nameMessages(doc) {
  const settings = siteSettings(doc);
  const name = trimmedText(settings.siteName);
  const messages = [];
  if (!name) messages.push('Your website has no name yet. Google and the browser tab will show nothing useful.');
  else if (Object.values(BUSINESS_NAMES).includes(name)) messages.push(`Your website is still named "${name}". That is what people will see in Google.`);
  if (!trimmedText(settings.description)) {
    messages.push('No short description yet. Google will pick its own text for the grey line under your name.');
  }
  return messages;
}

const quotedName = (page) => `"${trimmedText(page.name) || 'Untitled'}"`;

function pageDescriptionMessages(doc) {
  if (!isMultiPage(doc)) return [];
  const pages = pageList(doc);
  const messages = [];
  const borrowing = trimmedText(siteSettings(doc).description)
    ? pages.slice(1).filter((page) => !trimmedText(page.description)) : [];
  if (borrowing.length === 1) {
    messages.push(`The page ${quotedName(borrowing[0])} has no description of its own, so it uses your home page's. Give it its own under Pages, so Google can tell your pages apart.`);
  } else if (borrowing.length > 1) {
    messages.push(`${borrowing.length} pages have no description of their own, so they use your home page's: ${borrowing.map(quotedName).join(', ')}. Give each its own under Pages, so Google can tell your pages apart.`);
  }
  const groups = new Map();
  pages.forEach((page, index) => {
    const own = index === 0 || trimmedText(page.description);
    const description = own ? pageDescription(doc, page) : '';
    if (description) groups.set(description, [...(groups.get(description) ?? []), page]);
  });
  for (const group of groups.values()) {
    if (group.length > 1) {
      messages.push(`${group.map(quotedName).join(' and ')} have the same description. Change it on all but one under Pages, so Google can tell them apart.`);
    }
  }
  return messages;
}

function shareMessages(doc) {
  return sharePicture(doc) && !siteAddress(siteSettings(doc))
    ? ["Your website's address is not filled in, so Facebook and WhatsApp may show your link without its picture. Type it under Website once your website is online, then export again."]
    : [];
}

/// List the quick findings of a document as messages, in their fixed order.
export function quickChecks(doc) {
  const known = {
    sections: new Set(allSections(doc).map((section) => section.id)),
    pages: new Set(pageList(doc).map((page) => page.id)),
  };
  const counts = countElementFindings(doc, known);
  const where = isMultiPage(doc) ? 'on the site' : 'on the page';
  return [
    ...placed(doc, counts.noLink, "1 button has no link set. It won't go anywhere when clicked.", "buttons have no link set. They won't go anywhere when clicked."),
    ...placed(doc, counts.deletedPage, '1 button points at a page that has been deleted.', 'buttons point at pages that have been deleted.'),
    ...placed(doc, counts.deletedSection, '1 button points at a section that has been deleted.', 'buttons point at sections that have been deleted.'),
    ...placed(doc, counts.placeholder,
      `1 Directions button still leads to "${TEMPLATE_ADDRESS}". Type your own address in its Link box, and Google gets it too.`,
      `Directions buttons still lead to "${TEMPLATE_ADDRESS}". Type your own address in their Link boxes, and Google gets it too.`),
    ...menuBarMessages(doc, known),
    ...placed(doc, counts.textLink,
      `1 link in your text points at a section that isn't ${where}. It won't go anywhere when clicked.`,
      `links in your text point at sections that aren't ${where}. They won't go anywhere when clicked.`),
    ...placed(doc, counts.pictureUnset, '1 picture is meant to be a link but has no link set yet. A click on it goes nowhere.',
      'pictures are meant to be links but have no link set yet. A click on them goes nowhere.'),
    ...placed(doc, counts.pictureDeleted, '1 picture links to a section or page that has been deleted.',
      'pictures link to sections or pages that have been deleted.'),
    ...placed(doc, counts.noDescription, '1 picture has no description. Screen readers and Google both rely on it.',
      'pictures have no description. Screen readers and Google both rely on them.'),
    ...sampleMessages(doc),
    ...letterMessages(doc),
    ...nameMessages(doc),
    ...pageDescriptionMessages(doc),
    ...shareMessages(doc),
  ];
}
