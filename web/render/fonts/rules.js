// The font rules of the site style sheet: which font sets what.
import { textElements } from '../../document/tree.js';
import { FONTS, fontById } from '../../document/looks/font-list.js';
import { fontStack, fontSynthesis } from './stack.js';
import { navEnabled } from '../../document/settings.js';
import { buttonFont, navFonts, navNameFont, siteFonts, textFontClassId } from '../../document/looks/font-settings.js';
import { siteHasButton } from './used.js';

// A rule giving selectors a font, slant-proofed when the font has no italic.
const fontRule = (selectors, id) => `${selectors}{font-family:${fontStack(id)};${fontSynthesis(id)}}\n`;

/// Write the font rules of a site, each ending with a line break; the menu bar's own rules go in their place.
export function fontRules(doc, menuBarRules = '') {
  const settings = doc?.site?.settings;
  const { heading, body } = siteFonts(settings);
  let css = '';
  if (body !== 'georgia') css += `.cw-site{font-family:${fontStack(body)};}\n`;
  if (heading !== body) css += fontRule('.cw-el-text.variant-heading,.cw-el-text.variant-subheading,.cw-nav-name', heading);
  const own = new Set(textElements(doc).map((text) => textFontClassId(text.props, settings)));
  for (const font of FONTS) if (own.has(font.id)) css += fontRule(`.cw-el-text.font-${font.id}`, font.id);
  if (navEnabled(settings?.nav)) {
    const nav = navFonts(settings.nav);
    if (nav.name && nav.name !== heading) css += `.cw-nav-name{font-family:${fontStack(nav.name)};}\n`;
    if (nav.link && nav.link !== body) css += `.cw-nav-links,.cw-menu-btn{font-family:${fontStack(nav.link)};}\n`;
    const size = fontById(navNameFont(settings)).navNameSize;
    if (size) css += `.cw-nav-name{font-size:${size};}\n`;
  }
  css += menuBarRules;
  const buttons = buttonFont(settings);
  if (buttons !== body && siteHasButton(doc)) css += fontRule('.cw-btn', buttons);
  return css;
}
