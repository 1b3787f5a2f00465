// A site that holds every element kind, a logo, a shared dark footer, a Greek page, a photo
// hero and a short page, with words no line can hold (long words and web addresses) in every
// kind of text: the pages the exported-site checks run on.
import { pngPicture } from './render-fixtures.js';
import { button, card, image, page, photoSection, section, site, text } from './export-sites.js';

/// Holds a word longer than any phone line.
export const LONG_WORD = 'Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichensammlung';
/// Holds a web address longer than any phone line.
export const LONG_ADDRESS = 'https://www.example.com/menus/seasonal/breakfast-and-brunch/weekend-specials/2027/all-day-long.html';

const social = (id) => ({ id, type: 'social', props: {} });
const spacer = (id) => ({ id, type: 'spacer', props: { height: 'large' } });

/// Make the rich site; its short page is "Contact", whose content is far shorter than a window.
export function richSite() {
  const hero = pngPicture(48, 32, [40, 50, 60], [90, 70, 50]);
  const photo = pngPicture(60, 40, [200, 170, 120], [120, 90, 60]);
  const logo = pngPicture(24, 24, [43, 106, 79]);
  const footer = section([[text(`<strong>Café Luna</strong>, ${LONG_WORD} 12, <a href="${LONG_ADDRESS}">${LONG_ADDRESS}</a>`)]], {
    sectionType: 'footer', textTone: 'light', background: { type: 'color', value: '#1d1d1d' },
  });
  return site({
    siteName: 'Café Luna', description: 'Coffee by the river.', siteUrl: 'https://luna.example',
    fonts: { heading: 'fraunces', body: 'inter' },
    social: { instagram: 'cafeluna', facebook: 'cafeluna' },
    nav: { enabled: true, logo, button: { show: true, text: `Call ${LONG_WORD}`, link: 'tel:+3612345678', linkKind: 'phone' } },
  }, [
    page('Home', [
      { ...photoSection(hero, [[text(`Welcome ${LONG_WORD}`, 'heading')], [text(`Fresh ${LONG_WORD} every morning`)],
        [button('page:pg-contact', `Visit ${LONG_WORD}`)]]), textTone: 'light', sectionType: 'hero' },
      section([
        [text(`Our ${LONG_WORD}`, 'subheading')],
        [text(`Read ${LONG_WORD} at <a href="${LONG_ADDRESS}">${LONG_ADDRESS}</a> or <em>${LONG_WORD}</em>.`)],
        [text(`<ul><li>${LONG_WORD}</li><li>${LONG_ADDRESS}</li></ul>`)],
        [image(photo, 'Our counter'), image('', 'Shop front')],
        [button('#top', LONG_WORD, { text: LONG_ADDRESS, link: 'https://luna.example', style: 'secondary' })],
        [spacer('el-rich-spacer')],
        [social('el-rich-social')],
        [card([text(`Cakes ${LONG_WORD}`, 'subheading'), text(LONG_ADDRESS), button('page:home', LONG_WORD)],
          { background: { type: 'color', value: '#f3efe6' } })],
      ], { inNav: true, navLabel: LONG_WORD }),
      section([], { background: { type: 'color', value: '#f3efe6' } }),
    ], { id: 'home', inNav: true, navLabel: 'Home' }),
    page('Ελληνικά', [section([[text('Καλώς ήρθατε στο καφέ μας', 'heading')], [text('Φρέσκος καφές κάθε πρωί.')]])],
      { id: 'pg-greek', inNav: true, navLabel: 'In Greek', description: 'Ο καφές μας.' }),
    page('Contact', [section([[text('Contact us', 'heading')], [text('We answer every message.')]])],
      { id: 'pg-contact', inNav: true, navLabel: 'Contact', description: 'How to reach us.' }),
  ], footer);
}
