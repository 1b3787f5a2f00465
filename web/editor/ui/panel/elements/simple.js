// The social icons and spacer panels: a few lists each, then the common tail.
import { readColour } from '../../../../document/colour.js';
import { BLOCK_ALIGNS, SOCIAL_SIZES, readSocialAlign, readSocialSize } from '../../../../document/looks/layout.js';
import { SPACER_HEIGHTS, readSpacerHeight } from '../../../../document/looks/sections.js';
import { chooserMarkup } from '../colour-chooser.js';
import { field, select } from '../markup.js';
import { socialGroup } from '../social/panels.js';
import { commonTail, copyAndDelete } from './tail.js';
import { defineElementFields, listWriter, storeChoice } from './target.js';

const pairsOf = (table) => table.map(({ id, name }) => [id, name]);
const among = (table, value) => table.some((row) => row.id === value);

/// Build the social icons panel for the selected social element.
export function socialPanel(doc, found) {
  const props = found.element.props ?? {};
  const colour = readColour(props.color);
  return field('Alignment', select('align', pairsOf(BLOCK_ALIGNS), readSocialAlign(props).id))
    + field('Size', select('iconsize', pairsOf(SOCIAL_SIZES), readSocialSize(props).id))
    + field('Icon color', chooserMarkup('iconcolor', doc, colour, { startColour: colour || '#2b2924' }))
    + socialGroup(doc)
    + commonTail(found);
}

/// Build the spacer panel for the selected spacer: its gap, copy and delete.
export function spacerPanel(doc, found) {
  return field('Gap size', select('height', pairsOf(SPACER_HEIGHTS), readSpacerHeight(found.element.props).id))
    + copyAndDelete(found);
}

defineElementFields('social', {
  align: listWriter('social', (props, value) => among(BLOCK_ALIGNS, value) && storeChoice(props, 'align', value, 'center')),
  iconsize: listWriter('social', (props, value) => among(SOCIAL_SIZES, value) && storeChoice(props, 'size', value, 'medium')),
});

defineElementFields('spacer', {
  height: listWriter('spacer', (props, value) => among(SPACER_HEIGHTS, value) && storeChoice(props, 'height', value, 'medium')),
});
