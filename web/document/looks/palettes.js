// The eight colour palettes: applying one to a site, and recognising the one a site wears.
import { readBackground, toneFollows } from '../background.js';
import { readColour } from '../colour.js';
import { pageList, sectionsOf, sharedFooter, rowsOf, elementsOf } from '../tree.js';
import { isPlainObject } from '../values.js';
import { readAccent, takesLightText } from './colours.js';
import { makeTable } from './table.js';

/// Holds the eight palettes in panel order, each with its five colour roles (Honey has no `cardOnMain`).
export const PALETTES = makeTable([
  { id: 'espresso', name: 'Espresso', main: '#3b2418', alt: '#fbf3e8', card: '#f7ecdd', cardOnMain: '#4d3222', accent: '#b83d0b' },
  { id: 'cobalt', name: 'Cobalt', main: '#1d4ed8', alt: '#eef3ff', card: '#e3eaff', cardOnMain: '#2f5de0', accent: '#a84d08' },
  { id: 'teal', name: 'Teal', main: '#0f5257', alt: '#eef6f5', card: '#d4ebe8', cardOnMain: '#17656b', accent: '#be185d' },
  { id: 'signal', name: 'Signal', main: '#1f2937', alt: '#f3f4f6', card: '#e5e7eb', cardOnMain: '#2d3748', accent: '#b91c1c' },
  { id: 'emerald', name: 'Emerald', main: '#065f46', alt: '#ecfdf5', card: '#d1fae5', cardOnMain: '#0b7457', accent: '#1d4ed8' },
  { id: 'honey', name: 'Honey', main: '#fbecb8', alt: '#fdf7e2', card: '#f5e2a4', accent: '#7b4a0c' },
  { id: 'forest', name: 'Forest', main: '#23392c', alt: '#eef3ec', card: '#e0eadb', cardOnMain: '#2f4a3a', accent: '#8a4f1d' },
  { id: 'navy', name: 'Navy', main: '#1c2435', alt: '#f0f2f6', card: '#e2e6ee', cardOnMain: '#2a3449', accent: '#9a4a2a' },
]);

/// Holds the colour of the "base" role: ordinary sections between the `alt` ones.
export const BASE_COLOR = '#ffffff';

/// Return the palette with the given id, or null.
export function paletteById(id) {
  return PALETTES.find((palette) => palette.id === id) ?? null;
}

// The section lists a palette colours: each page's sections, then the shared footer alone.
function sectionLists(doc) {
  const footer = sharedFooter(doc);
  return [
    ...pageList(doc).map((page) => ({ sections: sectionsOf(page), footerList: false })),
    ...(footer ? [{ sections: [footer], footerList: true }] : []),
  ];
}

// Every background a palette colours, as { owner, color }: the owner holds `background` and
// `textTone` (a section, or a card's props). Sections keeping a photo are left out, but their
// cards still count, as on white.
function paletteTargets(doc, palette) {
  const targets = [];
  for (const { sections, footerList } of sectionLists(doc)) {
    let turn = 0;
    sections.forEach((section, index) => {
      const main = footerList || index === 0 || section.sectionType === 'footer';
      const role = main ? 'main' : (turn++ % 2 === 0 ? 'base' : 'alt');
      const color = role === 'base' ? BASE_COLOR : palette[role];
      const background = readBackground(section.background);
      const keepsPhoto = background.type === 'image' && background.image !== '';
      if (!keepsPhoto) targets.push({ owner: section, color });
      const onLight = !takesLightText(keepsPhoto ? BASE_COLOR : color);
      const cardColor = palette.cardOnMain && !onLight ? palette.cardOnMain : palette.card;
      for (const card of coloredCards(section)) targets.push({ owner: card.props, color: cardColor });
    });
  }
  return targets;
}

// The cards directly in a section's rows whose background is a colour.
function coloredCards(section) {
  return rowsOf(section).flatMap(elementsOf).filter((el) =>
    el.type === 'card' && isPlainObject(el.props) && isPlainObject(el.props.background) && el.props.background.type === 'color');
}

/// Apply a palette to the site in place: section and card colours, text tones, accent and menu-bar colour.
export function applyPalette(doc, paletteId) {
  const palette = paletteById(paletteId);
  if (!palette) throw new RangeError(`No colour palette is called "${paletteId}"`);
  for (const { owner, color } of paletteTargets(doc, palette)) {
    if (!isPlainObject(owner.background)) owner.background = {};
    owner.background.type = 'color';
    owner.background.value = color;
    delete owner.toneManual;
    toneFollows(owner, false);
  }
  if (!isPlainObject(doc.site.settings)) doc.site.settings = {};
  const settings = doc.site.settings;
  settings.accent = palette.accent;
  for (const key of ['buttonColor', 'linkColor', 'linkColorDark', 'linkLineColor']) delete settings[key];
  const nav = isPlainObject(settings.nav) ? settings.nav : (settings.nav = {});
  nav.enabled ??= false;
  nav.sticky ??= true;
  nav.bg = 'top';
  delete nav.bgColor;
}

/// Return the id of the palette the site wears, or null when its colours match none.
export function currentPalette(doc) {
  const settings = isPlainObject(doc?.site?.settings) ? doc.site.settings : {};
  if (['buttonColor', 'linkColor', 'linkColorDark'].some((key) => readColour(settings[key]))) return null;
  const accent = readAccent(settings).toLowerCase();
  const match = PALETTES.find((palette) => palette.accent === accent &&
    paletteTargets(doc, palette).every(({ owner, color }) => wears(owner, color)));
  return match?.id ?? null;
}

// Whether a background already has a palette colour, with the text tone that colour takes.
function wears(owner, color) {
  const value = readBackground(owner.background).value.toLowerCase();
  return value === color && (owner.textTone === 'light') === takesLightText(color);
}
