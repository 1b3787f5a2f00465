// The menu bar's logo block: the preview, how it shows, its size, changing and removing it.
import { readLogo } from '../../../../document/pictures.js';
import { navLogoSize, siteSettings } from '../../../../document/settings.js';
import { defineActions, defineFields } from '../framework.js';
import { PICTURE_NOTES, storeLogo, takeChosenFile } from '../../../pictures/store.js';
import { actionButton, field, heading, note, pictureChooser, select, text } from '../markup.js';
import { choiceField, editNav } from './nav.js';

const MODES = [['both', 'Logo and name'], ['only', 'Logo only']];
const SIZES = [['small', 'Small'], ['medium', 'Medium'], ['large', 'Large']];

/// Read how the logo shows: "only" (the logo stands for the name) or "both".
export const logoMode = (nav) => (nav.logoMode === 'only' ? 'only' : 'both');

/// Give the logo note for a bar's settings.
export function logoNote(nav) {
  if (!readLogo(nav.logo)) return 'A picture with a see-through background looks best. A PNG stays see-through.';
  return logoMode(nav) === 'only'
    ? "Your website's name stays with the logo as its text, so screen readers and Google still read it."
    : 'A click on the logo or the name takes a visitor to your home page.';
}

/// Build the logo block of the menu bar panel.
export function logoPart(doc, nav) {
  const logo = readLogo(nav.logo);
  const logoNoteHtml = note(text(logoNote(nav)), { attrs: `${PICTURE_NOTES.logo} id="navLogoNote"` });
  if (!logo) return heading('Logo') + field('', pictureChooser('navlogofile', 'Choose a picture'), logoNoteHtml);
  const name = typeof siteSettings(doc).siteName === 'string' ? siteSettings(doc).siteName.trim() : '';
  return heading('Logo')
    + `<div class="logoPreview"><img src="${text(logo)}" alt="${text(name ? `The logo of ${name}` : 'Your logo')}"></div>`
    + field('Show', select('navlogomode', MODES, logoMode(nav)))
    + field('Size', select('navlogosize', SIZES, navLogoSize(nav)))
    + field('', pictureChooser('navlogofile', 'Change the logo'))
    + actionButton('nav-logo-remove', 'Remove the logo', { cls: 'copyBtn danger' })
    + logoNoteHtml;
}

defineFields({
  navlogofile: { discrete: true, change: (control) => takeChosenFile(control, storeLogo) },
  navlogomode: choiceField('logoMode', ['both', 'only'], 'both', logoMode),
  navlogosize: choiceField('logoSize', ['small', 'medium', 'large'], 'medium', navLogoSize),
});

defineActions({
  'nav-logo-remove': () => editNav((nav) => {
    const keys = ['logo', 'logoMode', 'logoSize'].filter((key) => key in nav);
    for (const key of keys) delete nav[key];
    return keys.length > 0;
  }),
});
