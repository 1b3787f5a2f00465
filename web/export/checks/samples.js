// Template samples left in the site: texts still holding a template's sample words, and pictures
// replaced by the person's own that still carry the sample photo's description. One finding per
// place, so each page says what is left on it.
import { richTextWords } from '../../document/richtext-plain.js';
import { buttonItemsOf, visitElements } from '../../document/tree.js';
import { describesAnotherPicture, isSampleWords } from '../../document/templates/samples.js';
import { FOOTER_PLACE, isMultiPage, quotedWords, withPlaces } from './places.js';

// The words an element shows: a text's plain words, or each button item's words.
function shownWords(element) {
  const props = element.props && typeof element.props === 'object' ? element.props : {};
  if (element.type === 'text') return [richTextWords(props.text)];
  if (element.type === 'button') return buttonItemsOf(props).map((item) => (typeof item.text === 'string' ? item.text : ''));
  return [];
}

// Every sample left, in site order: { place, quoted, picture } (picture: a sample description, else words).
function samplesLeft(doc) {
  const found = [];
  visitElements(doc, (element, row, section, card, page) => {
    const place = page ? page.id : FOOTER_PLACE;
    for (const words of shownWords(element)) if (isSampleWords(words)) found.push({ place, quoted: words, picture: false });
    const props = element.props;
    if (element.type === 'image' && props && describesAnotherPicture(props.src, props.alt)) {
      found.push({ place, quoted: props.alt, picture: true });
    }
  });
  return found;
}

// One message per place on a site of several pages (one for the whole page otherwise), with its
// count and the first sample quoted.
function perPlace(doc, found, one, many) {
  const groups = new Map();
  for (const item of found) {
    const key = isMultiPage(doc) ? item.place : 'site';
    if (!groups.has(key)) groups.set(key, { place: item.place, count: 0, first: item.quoted });
    groups.get(key).count += 1;
  }
  return [...groups.values()].map(({ place, count, first }) =>
    withPlaces(doc, new Map([[place, count]]), count === 1 ? one(quotedWords(first)) : many(count, quotedWords(first))));
}

/// List the messages about template samples left in the site: sample words, then sample photo descriptions.
export function sampleMessages(doc) {
  const found = samplesLeft(doc);
  return [
    ...perPlace(doc, found.filter((item) => !item.picture),
      (quoted) => `1 text still has a template's sample words: ${quoted}. Put in your own words before the site goes online.`,
      (count, quoted) => `${count} texts still have a template's sample words, such as ${quoted}. Put in your own words before the site goes online.`),
    ...perPlace(doc, found.filter((item) => item.picture),
      (quoted) => `1 picture is still described as the sample photo it replaced: ${quoted}. Say what your picture shows in its Description box, for screen readers and Google.`,
      (count, quoted) => `${count} pictures are still described as the sample photos they replaced, such as ${quoted}. Say what your pictures show in their Description boxes, for screen readers and Google.`),
  ];
}
