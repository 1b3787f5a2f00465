// The family of colour choosers: which swatches each offers, and their markup. Pure, so the
// lists can be checked without a page; colour-picking.js gives them their behaviour.
import { escapeHtml } from '../../../document/escape.js';
import { readBackground } from '../../../document/background.js';
import { readColour } from '../../../document/colour.js';
import { siteSettings } from '../../../document/settings.js';
import { allSections, elementsOf, rowsOf } from '../../../document/tree.js';
import {
  LIGHT_LINK_COLORS, NAMED_COLORS, NEAR_BLACK, OTHER_COLOR_TITLE, buttonColor, colorSwatches, overlaySwatches, readAccent,
} from '../../../document/looks/colours.js';

const OWN_COLOR_TITLE = 'Your own color';
const PICK_TITLE = 'Pick from the screen';
// An eyedropper: the bulb at the top right, the glass tube down to the tip at the bottom left.
const EYEDROPPER = '<svg viewBox="0 0 24 24" aria-hidden="true"><path d="M17.6 3.1a2.9 2.9 0 0 1 4.1 4.1l-2.5 2.5.9.9-1.7 1.7-5.8-5.8 1.7-1.7.9.9z"/>'
  + '<path d="M12.9 8.4l2.7 2.7-7.4 7.4-2.6.8-1.7 1.7-1.1-1.1 1.7-1.7.8-2.6z" fill="none" stroke="currentColor" stroke-width="1.6" stroke-linejoin="round"/></svg>';
const WEBSITE_COLOUR_LIMIT = 6;

const named = () => NAMED_COLORS.map(({ id, name }) => ({ value: id, title: name }));
const namedWithAccent = (doc) => colorSwatches(readAccent(siteSettings(doc))).map(({ id, name }) => ({ value: id, title: name }));
const auto = (title) => ({ value: '', title, cls: 'sw-auto' });
const follow = (value, title, colour) => ({ value, title, cls: 'sw-links', colour });
const siteLinkColour = (doc) => readColour(siteSettings(doc).linkColor) || readAccent(siteSettings(doc));

/// List the colours of the website's colour backgrounds for the button choosers: up to six, then "Dark, like the text".
export function websiteColours(doc) {
  const accent = readAccent(siteSettings(doc)).toLowerCase();
  const found = [];
  const take = (background, defaultType) => {
    const bg = readBackground(background, defaultType);
    const colour = bg.type === 'color' ? readColour(bg.value) : '';
    if (colour && colour !== accent && colour !== '#ffffff' && colour !== NEAR_BLACK && !found.includes(colour)) found.push(colour);
  };
  for (const section of allSections(doc)) {
    take(section.background, 'color');
    for (const element of rowsOf(section).flatMap(elementsOf)) {
      if (element.type === 'card') take(element.props?.background, 'none');
    }
  }
  return [
    ...found.slice(0, WEBSITE_COLOUR_LIMIT).map((value) => ({ value, title: 'A color from your website' })),
    { value: NEAR_BLACK, title: 'Dark, like the text' },
  ];
}

// Each chooser: its family (for the custom picker's first live change), its leading swatches,
// its list, the custom swatch's title, and whether its colour input is visible.
const CHOOSERS = {
  bgcolor: { family: null, visible: true, lead: () => [], list: namedWithAccent, custom: OTHER_COLOR_TITLE },
  ovcolor: {
    family: 'overlay',
    lead: () => [{ value: 'dark', title: 'Darken the photo', colour: '#000000' }, { value: 'light', title: 'Lighten the photo', colour: '#ffffff' }],
    list: (doc) => namedWithAccent(doc).filter((sw) => overlaySwatches().some((row) => row.id === sw.value) || sw.title === 'Your accent color'),
    custom: OTHER_COLOR_TITLE,
  },
  textcolor: { family: 'text', lead: () => [auto('Automatic: dark or light, to suit the background')], list: namedWithAccent, custom: OTHER_COLOR_TITLE },
  iconcolor: { family: 'icon', lead: () => [auto('Same as the text')], list: namedWithAccent, custom: OTHER_COLOR_TITLE },
  socialcolor: { family: 'icon', lead: () => [auto('Same as the text')], list: namedWithAccent, custom: OTHER_COLOR_TITLE },
  wordcolor: {
    family: 'text', unpressed: true,
    lead: () => [{ value: 'none', title: "No color: back to the text's own color", cls: 'sw-none' }],
    list: namedWithAccent, custom: OTHER_COLOR_TITLE,
  },
  navcolor: { family: null, visible: true, lead: () => [], list: namedWithAccent, custom: OTHER_COLOR_TITLE },
  navnamecolor: {
    family: 'menu',
    lead: (doc) => [auto("The bar's own words, dark or light to suit it"), follow('accent', "Your website's accent color", readAccent(siteSettings(doc)))],
    list: named, custom: OWN_COLOR_TITLE,
  },
  navlinkcolor: {
    family: 'menu',
    lead: (doc) => [auto("The bar's own words, dark or light to suit it"), follow('accent', "Your website's accent color", readAccent(siteSettings(doc)))],
    list: named, custom: OWN_COLOR_TITLE,
  },
  btncolor: {
    family: 'every-button',
    lead: (doc) => [follow('', 'Same as links', readAccent(siteSettings(doc)))],
    list: websiteColours, custom: OWN_COLOR_TITLE,
  },
  btnowncolor: {
    family: 'this-button',
    lead: (doc) => [follow('', 'Same as other buttons', buttonColor(siteSettings(doc)))],
    list: websiteColours, custom: OWN_COLOR_TITLE,
  },
  linkcolor: {
    family: 'menu',
    lead: (doc) => [follow('', "The website's color, set under Colors", readAccent(siteSettings(doc)))],
    list: (doc) => named().filter((sw) => sw.value !== '#ffffff' && sw.value !== readAccent(siteSettings(doc)).toLowerCase()),
    custom: OWN_COLOR_TITLE,
  },
  linkdark: {
    family: 'menu',
    lead: () => [follow('', 'White', '#ffffff')],
    list: () => LIGHT_LINK_COLORS.map(({ id, name }) => ({ value: id, title: name })),
    custom: OWN_COLOR_TITLE,
  },
  linkowncolor: {
    family: 'menu',
    lead: (doc) => [follow('', 'Same as other links', siteLinkColour(doc))],
    list: (doc) => named().filter((sw) => sw.value !== siteLinkColour(doc).toLowerCase()),
    custom: OWN_COLOR_TITLE,
  },
};

/// Return the description of a chooser kind ("bgcolor", "btncolor"…): { family, visible, unpressed }.
export function chooserOf(kind) {
  const chooser = CHOOSERS[kind];
  if (!chooser) throw new Error(`There is no colour chooser called ${kind}.`);
  return chooser;
}

/// List a chooser's swatches for a document: leading swatches, then its list, each { value, title, cls, colour }.
export function chooserSwatches(kind, doc) {
  const chooser = chooserOf(kind);
  return [...chooser.lead(doc), ...chooser.list(doc)];
}

function swatchButton(kind, swatch, pressed) {
  const colour = swatch.colour ?? swatch.value;
  const cls = ['sw', swatch.cls].filter(Boolean).join(' ');
  const title = escapeHtml(swatch.title);
  return `<button type="button" class="${cls}" data-${kind}="${escapeHtml(swatch.value)}" title="${title}" aria-label="${title}"`
    + ` aria-pressed="${pressed}" style="--sw:${escapeHtml(colour)}"></button>`;
}

/// Tell whether the host offers its screen pipette (the desktop program on X11; never a plain browser).
export function pipetteOffered() {
  return typeof globalThis.LoomwellHost?.pickColour === 'function';
}

/// Build a chooser's markup for the current value ("" for automatic or follow): swatches, the custom swatch, the
/// pipette where the host offers one, the colour input.
export function chooserMarkup(kind, doc, current, { startColour = '#2b2924' } = {}) {
  const chooser = chooserOf(kind);
  const swatches = chooserSwatches(kind, doc);
  const value = typeof current === 'string' ? current.toLowerCase() : '';
  const listed = swatches.some((sw) => sw.value === value);
  const custom = !chooser.unpressed && !listed && readColour(value) !== '';
  const buttons = swatches.map((sw) => swatchButton(kind, sw, !chooser.unpressed && sw.value === value)).join('');
  const customColour = custom ? ` style="--sw:${escapeHtml(readColour(value))}"` : '';
  const customButton = `<button type="button" class="sw sw-custom${custom ? ' chosen' : ''}" data-custom-colour="${kind}"`
    + ` title="${escapeHtml(chooser.custom)}" aria-label="${escapeHtml(chooser.custom)}" aria-pressed="${custom}"${customColour}></button>`;
  const pickButton = pipetteOffered()
    ? `<button type="button" class="sw sw-pick" data-pick-colour="${kind}" title="${PICK_TITLE}" aria-label="${PICK_TITLE}">${EYEDROPPER}</button>` : '';
  const inputValue = readColour(value) || startColour;
  const input = `<input type="color" data-field="${kind}" data-colour-input="${kind}" value="${escapeHtml(inputValue)}"`
    + `${chooser.visible ? ' class="colourInput"' : ' class="hiddenColour" tabindex="-1" aria-hidden="true"'}>`;
  // Word colours are pressed while words are selected in the rich text box; the press must not take that selection.
  const keeps = kind === 'wordcolor' ? ' data-keeps-selection' : '';
  return `<div class="swatches" data-chooser="${kind}"${keeps}>${buttons}${customButton}${pickButton}</div>${chooser.visible ? input : `<div class="hiddenHolder">${input}</div>`}`;
}
