// The look of the words in the menu bar: the website's name, and the links.
import { readLogo } from '../../../../document/pictures.js';
import { navColour, navLinkSize, navNameSize, siteSettings } from '../../../../document/settings.js';
import { isNonBlank } from '../../../../document/values.js';
import { writableNav } from '../../../project/menu-ticks.js';
import { state } from '../../../state.js';
import { FONTS, fontById, isBodyFont } from '../../../../document/looks/font-list.js';
import { navFonts, siteFonts } from '../../../../document/looks/font-settings.js';
import { navLinkColour, navNameColour } from '../../../../render/menubar-css.js';
import { UNDERLINE_MODES, readUnderline } from '../../../../document/looks/links.js';
import { chooserMarkup } from '../colour-chooser.js';
import { defineColourTarget } from '../colour-picking.js';
import { defineFields } from '../framework.js';
import { checkField, field, heading, note, select } from '../markup.js';
import { choiceField, editNav, shownNav, shownPage, writeChoice } from './nav.js';
import { logoMode } from './logo.js';

const SIZES = [['small', 'Small'], ['normal', 'Normal'], ['large', 'Large']];
const SIZE_IDS = SIZES.map(([id]) => id);
const LINK_NOTES = {
  never: 'With no underline, a visitor sees a link by its place in the bar. The page they are on is in bold.',
  hover: 'The page a visitor is on is underlined.',
};

const fontChoices = (fonts) => fonts.map((font) => [font.id, font.kind === 'headings' ? `${font.name} (headings only)` : font.name]);
const linkUnderline = (nav) => readUnderline(nav.linkUnderline, 'hover').id;

/// Give the note under the name's look: what the name does in the bar, or where to type it.
export function nameNote(doc, nav) {
  if (readLogo(nav.logo) && logoMode(nav) === 'only') return 'With Logo only, the name is the logo\'s text and does not show in the bar.';
  return isNonBlank(siteSettings(doc).siteName)
    ? 'A click on the name takes a visitor to your home page.'
    : "Type your website's name in the Website settings and it shows here, in this look.";
}

/// Build the "Name in the bar" block: font, size, colour, bold and the note.
export function namePart(doc, nav) {
  const headingFont = fontById(siteFonts(siteSettings(doc)).heading);
  const fonts = [['', `Site font (${headingFont.name})`], ...fontChoices(FONTS)];
  return heading('Name in the bar')
    + field('Name font', select('navnamefont', fonts, navFonts(nav).name), note('A fancy name looks best beside plain links.'))
    + field('Size', select('navnamesize', SIZES, navNameSize(nav)))
    + field('Color', chooserMarkup('navnamecolor', doc, navColour(nav.nameColor)))
    + checkField('navnamebold', 'Bold', nav.nameBold !== false)
    + note(nameNote(doc, nav));
}

/// Build the "Links in the bar" block: font, size, colour, underline and the note.
export function linksPart(doc, nav) {
  const body = fontById(siteFonts(siteSettings(doc)).body);
  const fonts = [['', `Site font (${body.name})`], ...fontChoices(FONTS.filter((font) => isBodyFont(font.id)))];
  const underline = linkUnderline(nav);
  return heading('Links in the bar')
    + field('Link font', select('navlinkfont', fonts, navFonts(nav).link))
    + field('Size', select('navlinksize', SIZES, navLinkSize(nav)))
    + field('Color', chooserMarkup('navlinkcolor', doc, navColour(nav.linkColor)))
    + field('Underline', select('navlinkline', UNDERLINE_MODES.map(({ id, name }) => [id, name]), underline),
      note(LINK_NOTES[underline] ?? 'The page a visitor is on is in bold.'));
}

// A font list: a font it accepts is stored under the key, the empty choice removes it.
function fontField(key, role, accepts) {
  return {
    discrete: true,
    change(control) {
      const value = accepts(control.value) ? control.value : '';
      editNav((nav) => writeChoice(nav, key, value, { current: navFonts(nav)[role], fallback: '' }));
    },
  };
}

defineFields({
  navnamefont: fontField('nameFont', 'name', (id) => fontById(id) !== null),
  navlinkfont: fontField('linkFont', 'link', isBodyFont),
  navnamesize: choiceField('nameSize', SIZE_IDS, 'normal', navNameSize),
  navlinksize: choiceField('linkSize', SIZE_IDS, 'normal', navLinkSize),
  navlinkline: choiceField('linkUnderline', UNDERLINE_MODES.map(({ id }) => id), 'hover', linkUnderline),
  navnamebold: {
    discrete: true,
    change(control) {
      editNav((nav) => {
        if ((nav.nameBold !== false) === control.checked) return false;
        if (control.checked) delete nav.nameBold;
        else nav.nameBold = false;
        return true;
      });
    },
  },
});

// The name and link colours: the bar's own words (empty), the accent, or a colour.
function wordColourTarget(key, effective) {
  return {
    current: () => navColour(shownNav()[key]),
    write(doc, value) {
      const chosen = value === '' ? '' : navColour(value);
      if (value !== '' && !chosen) return false;
      const nav = writableNav(doc);
      return writeChoice(nav, key, chosen, { current: navColour(nav[key]), fallback: '' });
    },
    start: () => effective(siteSettings(state.doc), shownPage()),
  };
}

defineColourTarget('navnamecolor', wordColourTarget('nameColor', navNameColour));
defineColourTarget('navlinkcolor', wordColourTarget('linkColor', navLinkColour));
