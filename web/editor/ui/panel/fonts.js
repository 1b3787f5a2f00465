// The Fonts group: the pair tiles, the heading and body lists drawn in their own fonts, the notes.
import { settingsToChange } from '../../../document/tree.js';
import { siteSettings } from '../../../document/settings.js';
import { edit } from '../../edit.js';
import { state } from '../../state.js';
import { FONTS, FONT_NOTE, FONT_PAIRS, fontById, isBodyFont, pairById } from '../../../document/looks/font-list.js';
import { currentPair, siteFonts } from '../../../document/looks/font-settings.js';
import { fontHasItalic, fontStack } from '../../../render/fonts/stack.js';
import { writeFontFaces } from '../canvas-styles.js';
import { defineClicks, defineFields } from './framework.js';
import { field, note, options, text } from './markup.js';

const style = (id) => `font-family:${fontStack(id)}`;

function pairTile(pair, current) {
  const title = `${pair.name}: ${pair.suits}`;
  return `<button type="button" class="fontTile" data-fontpair="${pair.id}" aria-pressed="${pair.id === current?.id}" title="${text(title)}">`
    + `<span class="fontAa" style="${text(style(pair.heading))}">Aa</span>`
    + `<span class="fontName" style="${text(style(pair.body))}">${text(pair.name)}</span></button>`;
}

/// Build a font list for a `data-field` key: [value, label] pairs, each drawn in its font (`fontOf(value)`, by
/// default the value itself), the list drawn in the font `shownIn`.
export function fontSelect(key, pairs, current, shownIn, fontOf = (value) => value) {
  return `<select data-field="${key}" style="${text(style(shownIn))}">${options(pairs, current, (value) => style(fontOf(value)))}</select>`;
}

/// List fonts as [id, name] pairs, the headings-only ones marked when `markHeadings`.
export function fontChoices(fonts, markHeadings = true) {
  return fonts.map((font) => [font.id, markHeadings && font.kind === 'headings' ? `${font.name} (headings only)` : font.name]);
}

function fontList(key, fonts, currentId) {
  return fontSelect(key, fontChoices(fonts), currentId, currentId);
}

function pairNote(settings) {
  const pair = currentPair(settings);
  const heading = fontById(siteFonts(settings).heading);
  return (pair ? `${pair.name} suits ${pair.suits.toLowerCase()}.` : 'Your own mix.')
    + ' These cover the whole website, and a text block can still pick its own.'
    + (fontHasItalic(heading.id) ? '' : ` ${heading.name} has no italic, so slanted words in headings stay upright.`);
}

/// Build the Fonts group's body.
export function fontsGroupBody(doc) {
  writeFontFaces();
  const settings = siteSettings(doc);
  const fonts = siteFonts(settings);
  const pair = currentPair(settings);
  return `<div class="fontTiles">${FONT_PAIRS.map((each) => pairTile(each, pair)).join('')}</div>`
    + field('Headings', fontList('headfont', FONTS, fonts.heading))
    + field('Body text', fontList('bodyfont', FONTS.filter((font) => isBodyFont(font.id)), fonts.body))
    + note(text(pairNote(settings)))
    + note(text(FONT_NOTE));
}

// Store a heading and body font as the site fonts; false when they are the site fonts already.
function setSiteFonts(heading, body) {
  return edit((doc) => {
    const settings = settingsToChange(doc);
    const now = siteFonts(settings);
    const next = siteFonts({ fonts: { heading, body } });
    if (next.heading === now.heading && next.body === now.body) return false;
    if (next.heading === 'georgia' && next.body === 'georgia') delete settings.fonts;
    else settings.fonts = next;
    return true;
  });
}

defineClicks('data-fontpair', (control, id) => {
  const pair = pairById(id);
  if (pair) setSiteFonts(pair.heading, pair.body);
});

const shownFonts = () => siteFonts(siteSettings(state.doc));

defineFields({
  headfont: { discrete: true, change: (control) => setSiteFonts(control.value, shownFonts().body) },
  bodyfont: { discrete: true, change: (control) => setSiteFonts(shownFonts().heading, control.value) },
});
