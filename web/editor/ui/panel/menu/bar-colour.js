// The menu bar's background: white, the top section's colour, the accent, or a colour of its own.
import { readColour } from '../../../../document/colour.js';
import { navBackground, siteSettings } from '../../../../document/settings.js';
import { writableNav } from '../../../project/menu-ticks.js';
import { state } from '../../../state.js';
import { barColour } from '../../../../render/menubar.js';
import { chooserMarkup } from '../colour-chooser.js';
import { defineColourTarget } from '../colour-picking.js';
import { defineFields } from '../framework.js';
import { field, note, select } from '../markup.js';
import { editNav, shownNav, shownPage } from './nav.js';

const BACKGROUNDS = [
  ['white', 'White'], ['top', 'Same as the top section'], ['accent', "Your website's accent color"], ['own', 'A color of its own'],
];
const NOTES = {
  top: 'The bar takes the color of each page\'s top section, so the two read as one band.',
  accent: 'The bar takes the accent color from Colors, and follows it when it changes.',
  own: 'Words on a dark color turn white, as they do in a section.',
  white: 'On a dark top section, a bar in the same color looks part of the page.',
};

/// Return the colour the bar shows now on the current page ("#rrggbb").
export const shownBarColour = (doc = state.doc) => barColour(siteSettings(doc), shownPage(doc));

/// Build the background block of the menu bar panel: the list, the own colour's chooser, the note.
export function barColourPart(doc, nav) {
  const bg = navBackground(nav);
  const chooser = bg === 'own'
    ? chooserMarkup('navcolor', doc, shownBarColour(doc), { startColour: shownBarColour(doc) }) : '';
  return field('Background', select('navbg', BACKGROUNDS, bg) + chooser, note(NOTES[bg]));
}

defineFields({
  navbg: {
    discrete: true,
    change(control) {
      const value = BACKGROUNDS.some(([id]) => id === control.value) ? control.value : 'white';
      editNav((nav, doc) => {
        if (navBackground(nav) === value) return false;
        // The bar keeps the look it has, now as a colour of its own.
        if (value === 'own') nav.bgColor = shownBarColour(doc);
        if (value === 'white') delete nav.bg;
        else nav.bg = value;
        return true;
      });
    },
  },
});

defineColourTarget('navcolor', {
  current: () => (navBackground(shownNav()) === 'own' ? shownBarColour() : ''),
  write: (doc, value) => takeOwnColour(writableNav(doc), value),
  start: () => shownBarColour(),
});

// A swatch or the colour input: the bar takes this colour as its own.
function takeOwnColour(nav, value) {
  const colour = readColour(value);
  if (!colour || (navBackground(nav) === 'own' && readColour(nav.bgColor) === colour)) return false;
  nav.bg = 'own';
  nav.bgColor = colour;
  return true;
}
