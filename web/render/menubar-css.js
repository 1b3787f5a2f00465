// The menu bar's own style rules (name and link sizes, colours, underline) and the colours its
// words end up in.
import { navBackground, navColour, navEnabled, navLinkSize, navNameSize, navSettings } from '../document/settings.js';
import { fontById } from '../document/looks/font-list.js';
import { navNameFont } from '../document/looks/font-settings.js';
import { readUnderline } from '../document/looks/links.js';
import { barColour } from './menubar.js';
import { NEAR_BLACK, readAccent, takesLightText } from '../document/looks/colours.js';

const nameSizes = { small: [1.1, 1], large: [1.6, 1.3] };
const linkSizes = { small: ['.95rem', '.9rem'], large: ['1.2rem', '1.1rem'] };
const current = '.cw-nav-links a[aria-current="page"]';

// A size rule for wide screens, then the same selector's size for phones.
const sizeRule = (selector, wide, phone) =>
  `${selector}{font-size:${wide};}\n@media (max-width:600px){\n${selector}{font-size:${phone};}\n}\n`;

// Rounded to two decimals, without trailing zeros.
const rem = (value) => `${Math.round(value * 100) / 100}rem`;

/// Write the menu bar's style rules, each ending with a line break; "" while the bar is off.
export function menuBarRules(settings) {
  const nav = navSettings(settings);
  if (!navEnabled(nav)) return '';
  let css = '';
  const nameSize = navNameSize(nav);
  if (nameSize !== 'normal') {
    const font = fontById(navNameFont(settings));
    const factor = font?.navNameSize ? parseFloat(font.navNameSize) / 1.3 : 1;
    const [wide, phone] = nameSizes[nameSize];
    css += sizeRule('.cw-nav-name', rem(wide * factor), rem(phone * factor));
  }
  const nameColour = ownColour(navColour(nav.nameColor), settings);
  if (nameColour) css += `.cw-nav-name,.cw-nav-name span{color:${nameColour};}\n`;
  if (nav.nameBold === false) css += '.cw-nav-name{font-weight:400;}\n';
  const linkSize = navLinkSize(nav);
  if (linkSize !== 'normal') css += sizeRule('.cw-nav-links a', ...linkSizes[linkSize]);
  const linkColour = ownColour(navColour(nav.linkColor), settings);
  if (linkColour) css += `.cw-nav-links a,.cw-nav.has-menu-btn .cw-menu-btn{color:${linkColour};}\n`;
  return css + underlineRules(readUnderline(nav.linkUnderline, 'hover').id);
}

// The colour chosen for the name or the links: the accent, an own colour, or "" for automatic.
function ownColour(chosen, settings) {
  return chosen === 'accent' ? readAccent(settings) : chosen;
}

// With "hover" the base style sheet already underlines the current page, so nothing is added.
function underlineRules(mode) {
  let css = '';
  if (mode === 'always' || mode === 'hoveroff') {
    css += '.cw-nav-links a{text-decoration-line:underline;text-underline-offset:.3em;}\n';
  }
  if (mode === 'hoveroff') css += '.cw-nav-links a:hover{text-decoration-line:none;}\n';
  if (mode === 'never') css += `.cw-nav-links a:hover,${current}{text-decoration-line:none;}\n`;
  if (mode !== 'hover') css += `${current}{font-weight:700;}\n`;
  return css;
}

/// Return the colour the menu links end up in on a page: chosen, or white or near black by the bar.
export function navLinkColour(settings, page) {
  return wordColour(navColour(navSettings(settings).linkColor), settings, page);
}

/// Return the colour the site name in the menu bar ends up in on a page.
export function navNameColour(settings, page) {
  return wordColour(navColour(navSettings(settings).nameColor), settings, page);
}

function wordColour(chosen, settings, page) {
  if (chosen === 'accent') return readAccent(settings).toLowerCase();
  if (chosen) return chosen;
  const nav = navSettings(settings);
  return navBackground(nav) !== 'white' && takesLightText(barColour(settings, page)) ? '#ffffff' : NEAR_BLACK;
}
