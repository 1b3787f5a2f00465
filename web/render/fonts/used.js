// Which fonts a site uses, and whether each needs its italic faces.
import { buttonElements, buttonItems, textElements } from '../../document/tree.js';
import { isPlainObject } from '../../document/values.js';
import { navButton, navEnabled } from '../../document/settings.js';
import { sanitise } from '../../document/richtext.js';
import { readButtonLook } from '../../document/looks/buttons.js';
import { FONTS } from '../../document/looks/font-list.js';
import { buttonFont, effectiveTextFont, navFonts, navNameFont, navShowsName, siteFonts } from '../../document/looks/font-settings.js';

// Sanitised words write every italic (from "em" or "i") as a bare "em" element, and never an empty one.
const hasItalic = (text) => sanitise(text).includes('<em>');

/// Tell whether the site has a button: a button element, or the menu bar's shown button.
export function siteHasButton(doc) {
  const nav = doc?.site?.settings?.nav;
  return (navEnabled(nav) && navButton(nav) !== null) || buttonElements(doc).length > 0;
}

/// List the fonts the site uses as [id, needsItalic] pairs in font-list order; Georgia never appears.
export function fontsUsed(doc) {
  const settings = doc?.site?.settings;
  const used = new Map();
  const enter = (id, italic = false) => used.set(id, used.get(id) === true || italic);
  const body = siteFonts(settings).body;
  enter(body);
  if (navShowsName(settings)) enter(navNameFont(settings));
  const navLink = navFonts(settings?.nav).link;
  if (navEnabled(settings?.nav) && navLink) enter(navLink);
  const buttons = buttonFont(settings);
  if (buttons !== body && siteHasButton(doc)) enter(buttons);
  for (const item of buttonItems(doc)) {
    const look = readButtonLook(item);
    if (look?.font) enter(look.font);
  }
  for (const text of textElements(doc)) {
    const props = isPlainObject(text.props) ? text.props : {};
    enter(effectiveTextFont(props, settings), hasItalic(props.text));
  }
  return FONTS.filter((font) => font.id !== 'georgia' && used.has(font.id)).map((font) => [font.id, used.get(font.id)]);
}
