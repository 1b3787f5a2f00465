// The new sections, rows and elements the builder makes, with their starting values.
import { makeId } from '../../document/ids.js';

/// Make a new empty section: type "custom", white, medium padding, no rows.
export function emptySection() {
  return { id: makeId('sec'), sectionType: 'custom', background: { type: 'color', value: '#ffffff' }, padding: 'medium', rows: [] };
}

/// Make a new row holding the given elements.
export function newRow(...elements) {
  return { id: makeId('row'), elements };
}

const STARTING_PROPS = {
  text: (inHero) => ({ text: 'Write something here.', variant: 'body', align: inHero ? 'center' : 'left' }),
  image: () => ({ src: '', alt: '', fit: 'cover' }),
  button: () => ({ text: 'Click Here', link: '', style: 'primary', openInNewTab: false }),
  spacer: () => ({ height: 'medium' }),
  card: () => ({ children: [], padding: 'medium' }),
  social: () => ({ align: 'center', size: 'medium' }),
};

/// Holds the element types of the element list.
export const ELEMENT_TYPES = Object.keys(STARTING_PROPS);

/// Make a new element of a type from the element list, full width; text in a hero starts centred.
export function newElement(type, inHero = false) {
  const props = STARTING_PROPS[type];
  if (!props) throw new Error(`The element list has no element called ${type}.`);
  return { id: makeId('el'), type, colSpan: 12, props: props(inHero) };
}

const centredText = (words, variant) => ({ id: makeId('el'), type: 'text', colSpan: 12, props: { text: words, variant, align: 'center' } });

/// Make the two rows an empty section gets when it becomes a hero: a headline and a short line to type over.
export function heroRows() {
  return [
    newRow(centredText('Your headline goes here', 'heading')),
    newRow(centredText('One short line about what you do.', 'subheading')),
  ];
}
