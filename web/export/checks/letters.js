// Letters a font lacks: Greek or Cyrillic words set in a font whose files have no such letters,
// which browsers then draw in some other font of the visitor's computer.
import { decodeEntities } from '../../document/richtext-plain.js';
import { visitElements } from '../../document/tree.js';
import { isPlainObject } from '../../document/values.js';
import { FONTS, fontById } from '../../document/looks/font-list.js';
import { effectiveTextFont, textRole } from '../../document/looks/font-settings.js';
import { siteSettings } from '../../document/settings.js';
import { faceData } from '../../render/fonts/data.js';
import { facesOf } from '../../render/fonts/faces.js';
import { textSubsets } from '../../render/fonts/subsets.js';
import { FOOTER_PLACE, countAt, placeCounter, quotedWords, withPlaces } from './places.js';

// The letters the findings are about, by subset, as the messages name them.
const ALPHABETS = { greek: 'Greek', cyrillic: 'Cyrillic' };

// Georgia is the visitor's own font, which has both; every other font has them when its files do.
function fontHasSubset(fontId, subset) {
  if (fontId === 'georgia') return true;
  return facesOf(fontId).every((face) => face.style !== 'normal' || faceData(face.key, subset) !== undefined);
}

function listInProse(names) {
  return names.length < 2 ? names.join('') : `${names.slice(0, -1).join(', ')} and ${names.at(-1)}`;
}

// The fonts whose files carry a subset, in font-list order; Georgia is left out, since a phone may
// lack it, and so are fonts for headings only when body text needs the letters.
function fontsWith(subset, forBody) {
  return FONTS.filter((font) => font.id !== 'georgia' && !(forBody && font.kind === 'headings') && fontHasSubset(font.id, subset))
    .map((font) => font.name);
}

const wordsOf = (html) => decodeEntities(html.replace(/<br\s*\/?>/gi, ' ').replace(/<[^>]*>?/g, ''));

/// List the findings about letters a text's font lacks: one per font and alphabet, naming the first text and the fonts that have them.
export function letterMessages(doc) {
  const settings = siteSettings(doc);
  const found = new Map();
  visitElements(doc, (element, row, section, card, page) => {
    const props = isPlainObject(element.props) ? element.props : {};
    if (element.type !== 'text' || typeof props.text !== 'string') return;
    const font = effectiveTextFont(props, settings);
    for (const subset of textSubsets(props.text)) {
      if (!(subset in ALPHABETS) || fontHasSubset(font, subset)) continue;
      const key = `${font} ${subset}`;
      if (!found.has(key)) found.set(key, { font, subset, words: wordsOf(props.text), forBody: false, counter: placeCounter() });
      const finding = found.get(key);
      finding.forBody ||= textRole(props) === 'body';
      countAt(finding.counter, page ? page.id : FOOTER_PLACE);
    }
  });
  return [...found.values()].map(({ font, subset, words, forBody, counter }) => {
    const more = counter.total - 1;
    const texts = more ? `${quotedWords(words)} and ${more} more ${more === 1 ? 'text are' : 'texts are'}` : `${quotedWords(words)} is`;
    const alphabet = ALPHABETS[subset];
    return withPlaces(doc, counter.places, `${texts} set in ${fontById(font).name}, which has no ${alphabet} letters, so browsers show them in another font.`
      + ` Fonts with ${alphabet} letters: ${listInProse(fontsWith(subset, forBody))}.`);
  });
}
