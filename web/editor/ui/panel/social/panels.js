// Where the social addresses are edited: the panel of the icons at the bottom of every page, and
// the "Social icons on your website" group of the social icons element's panel.
import { group } from '../groups.js';
import { note } from '../markup.js';
import { openGroups } from '../view-state.js';
import { ONE_SETTING_NOTE, addressCount, socialFields, socialSummary } from './addresses.js';

/// Build the panel of the icons at the bottom of every page.
export function bottomSocialPanel(doc) {
  return note('Social icons at the bottom of your page.')
    + socialFields(doc)
    + note(`${ONE_SETTING_NOTE} To put icons anywhere else, drag Social icons from the Elements list onto the page.`);
}

/// Tell whether the social group is open: as the person left it, or else open while there is no usable address.
export function socialGroupOpen(doc) {
  return openGroups.social ?? addressCount(doc) === 0;
}

/// Build the "Social icons on your website" group for the social icons element's panel.
export function socialGroup(doc) {
  return group('social', 'Social icons on your website', socialSummary(doc),
    () => socialFields(doc) + note(ONE_SETTING_NOTE), socialGroupOpen(doc));
}
