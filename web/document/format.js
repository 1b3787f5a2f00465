// The format version a document needs, and the project file text written when saving.
import { buttonFont, navFonts, siteFonts, textOwnFont } from './looks/font-settings.js';
import {
  readButtonLook, readButtonOutline, readButtonShape, readButtonSize, readButtonStyle,
} from './looks/buttons.js';
import { readLanguage } from './looks/languages.js';
import { readUnderline } from './looks/links.js';
import { readCorners, readShape } from './looks/pictures.js';
import { readCardPadding } from './looks/sections.js';
import { readTextAlign, readTextSize, readTextWidth, readVariant } from './looks/text.js';
import { siteAddress } from './address.js';
import { readColour } from './colour.js';
import { readBackground } from './background.js';
import { elementProps, readBlockPlace, readColSpan, textColour } from './elements.js';
import { hasLink } from './links.js';
import { sanitise } from './richtext.js';
import { navEnabled, navSettings, shareMode, siteSettings } from './settings.js';
import { allSections, buttonItemsOf, pageList, sharedFooter, visitElements } from './tree.js';

const EVEN_SPANS = [3, 4, 6, 8, 9, 12];

// Patterns over sanitised rich text, whose form is fixed, so plain matching is exact.
const LINK_WITH_OWN_LOOK = /<a href="[^"]*" data-/;
const PAGE_LINK = /<a href="page:/;
const COLOURED_WORDS = /<span style="color:/;
const LIST = /<(ul|ol)>/;

/// Compute the lowest format version (2 to 6) whose reader understands everything the document uses.
export function requiredFormatVersion(doc) {
  const elements = [];
  visitElements(doc, (element, row, section, card) => elements.push({ element, card, text: richTextOf(element) }));
  if (needsSix(doc, elements)) return 6;
  if (needsFive(doc, elements)) return 5;
  if (needsFour(doc, elements)) return 4;
  return elements.some(({ element }) => element.type === 'card') ? 3 : 2;
}

function richTextOf(element) {
  return element.type === 'text' ? sanitise(elementProps(element).text) : '';
}

function needsSix(doc, elements) {
  const settings = siteSettings(doc);
  const nav = navSettings(settings);
  const fonts = siteFonts(settings);
  const menuFonts = navFonts(nav);
  return pageList(doc).length > 1 || sharedFooter(doc) !== null
    || readColour(settings.socialColor) !== '' || readColour(settings.buttonColor) !== ''
    || (navEnabled(nav) && ((menuFonts.name && menuFonts.name !== fonts.heading) || (menuFonts.link && menuFonts.link !== fonts.body)))
    || readButtonSize(settings.buttonSize).id !== 'normal' || readButtonOutline(settings.buttonOutline).id !== 'medium'
    || buttonFont(settings) !== fonts.body
    || readColour(settings.linkColor) !== '' || readColour(settings.linkColorDark) !== ''
    || readUnderline(settings.linkUnderline).id !== 'always'
    || elements.some(({ text }) => LINK_WITH_OWN_LOOK.test(text))
    || shareMode(settings) !== 'auto' || siteAddress(settings) !== '' || readLanguage(settings).id !== 'en'
    || elements.some(({ element, card, text }) => (card === null && rowLevelNeedsSix(element)) || elementNeedsSix(element, text));
}

function rowLevelNeedsSix(element) {
  return !EVEN_SPANS.includes(readColSpan(element)) || readBlockPlace(element) !== 'left';
}

function elementNeedsSix(element, text) {
  const props = elementProps(element);
  switch (element.type) {
    case 'button': {
      const items = buttonItemsOf(props);
      return items.length > 1 || props.phoneFull === true || items.some((item) =>
        (typeof item.link === 'string' && item.link.trim().startsWith('page:'))
        || readButtonStyle(item).id === 'link' || readButtonLook(item) !== null);
    }
    case 'text': {
      const size = readTextSize(props).id;
      return PAGE_LINK.test(text) || readTextWidth(props).id !== 'full' || (size !== 'normal' && size !== 'small')
        || (readVariant(props).id !== 'body' && size === 'small') || readTextAlign(props).id === 'justify';
    }
    case 'image': return readShape(props).id !== 'auto' || hasLink(props);
    case 'social': return true;
    case 'card': return ['none', 'xsmall'].includes(readCardPadding(props).id);
    default: return false;
  }
}

function needsFive(doc, elements) {
  const settings = siteSettings(doc);
  const fonts = siteFonts(settings);
  return fonts.heading !== 'georgia' || fonts.body !== 'georgia' || readButtonShape(settings.buttonShape).id !== 'rounded'
    || elements.some(({ element }) => {
      const props = elementProps(element);
      if (element.type === 'text') return textOwnFont(props) !== '' && textOwnFont(props) !== 'georgia';
      return element.type === 'image' && readCorners(props).id !== 'rounded';
    });
}

function needsFour(doc, elements) {
  const photoWithColourOverlay = (background, defaultType) => {
    const bg = readBackground(background, defaultType);
    return bg.type === 'image' && bg.image !== '' && bg.overlay.color.startsWith('#');
  };
  return elements.some(({ element, text }) => element.type === 'text'
      && (textColour(elementProps(element)) !== '' || COLOURED_WORDS.test(text) || LIST.test(text)))
    || allSections(doc).some((section) => photoWithColourOverlay(section.background, 'color'))
    || elements.some(({ element }) => element.type === 'card' && photoWithColourOverlay(elementProps(element).background, 'none'));
}

/// Write a document as project file text: two-space JSON with `formatVersion` set to the required version.
export function projectFileText(doc) {
  return JSON.stringify({ ...doc, formatVersion: requiredFormatVersion(doc) }, null, 2);
}
