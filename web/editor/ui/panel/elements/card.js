// The card panel: what it holds, background, text colour, where its contents sit, padding and corners.
import { cardChildren } from '../../../../document/tree.js';
import { FOCAL_POINTS, readFocal } from '../../../../document/looks/pictures.js';
import { CARD_PADDINGS, CARD_RADII, readCardPadding, readCardRadius } from '../../../../document/looks/sections.js';
import { backgroundChooser, chooseTone, focalGridMarkup } from '../background.js';
import { defineActions } from '../framework.js';
import { field, note, select } from '../markup.js';
import { commonTail } from './tail.js';
import { defineElementFields, editElement, listWriter, propsOfType, storeChoice } from './target.js';

const pairsOf = (table) => table.map(({ id, name }) => [id, name]);
const among = (table, value) => table.some((row) => row.id === value);
const TONES = [['dark', 'Dark text'], ['light', 'Light text']];
const TOP_LEFT = 'left top';

/// Say what a card holds: nothing yet, one thing, or how many.
export function cardContentsNote(count) {
  if (count === 0) return 'Empty so far. Things stack inside it.';
  return count === 1 ? 'One thing inside, in a stack.' : `${count} things inside, stacked.`;
}

/// Build the card panel for the selected card.
export function cardPanel(doc, found) {
  const props = propsOfType('card');
  return note(cardContentsNote(cardChildren(found.element).length))
    + backgroundChooser(doc, props, true)
    + field('Text color', select('texttone', TONES, props.textTone === 'light' ? 'light' : 'dark'))
    + field('Where the contents sit', focalGridMarkup('place', readFocal(props.place, TOP_LEFT)),
      note('Up and down does its work when the card is taller than what is in it, which is what Equal height on the row gives you.'))
    + field('Padding', select('padding', pairsOf(CARD_PADDINGS), readCardPadding(props).id))
    + field('Corners', select('radius', pairsOf(CARD_RADII), readCardRadius(props).id))
    + commonTail(found);
}

defineElementFields('card', {
  texttone: listWriter('card', chooseTone),
  padding: listWriter('card', (props, value) => among(CARD_PADDINGS, value) && storeChoice(props, 'padding', value, 'medium')),
  radius: listWriter('card', (props, value) => among(CARD_RADII, value) && storeChoice(props, 'radius', value, 'soft')),
});

defineActions({
  place: (control) => {
    const spot = control.dataset.spot;
    if (!FOCAL_POINTS.includes(spot)) return;
    editElement('card', (props) => readFocal(props.place, TOP_LEFT) !== spot && storeChoice(props, 'place', spot, TOP_LEFT));
  },
});
