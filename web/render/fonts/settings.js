// The font settings of a site as the style sheet and the panel need them, built on the
// document's readers of the stored font keys.
import { navFonts, siteFonts, textOwnFont } from '../../editor/document/fonts.js';
import { navEnabled } from '../../editor/document/settings.js';
import { textVariant } from '../../editor/document/elements.js';
import { isNonBlank } from '../../editor/document/values.js';
import { FONT_PAIRS } from './list.js';

/// Return the font pair the site's fonts make, or null for the person's own mix.
export function currentPair(settings) {
  const { heading, body } = siteFonts(settings);
  return FONT_PAIRS.find((pair) => pair.heading === heading && pair.body === body) ?? null;
}

/// Return the font of the menu bar's name: its own, or else the heading font.
export function navNameFont(settings) {
  return navFonts(settings?.nav).name || siteFonts(settings).heading;
}

/// Tell whether the menu bar shows the site name (bar shown, name not blank).
export function navShowsName(settings) {
  return navEnabled(settings?.nav) && isNonBlank(settings?.siteName);
}

/// Return a text element's role for fonts: "body" for body text, "heading" otherwise.
export function textRole(props) {
  return textVariant(props) === 'body' ? 'body' : 'heading';
}

/// Return the font a text element is set in: its own, or else the site font of its role.
export function effectiveTextFont(props, settings) {
  return textOwnFont(props) || siteFonts(settings)[textRole(props)];
}

/// Return the own font id that earns a text its "font-" class (it differs from its role's font), or null.
export function textFontClassId(props, settings) {
  const own = textOwnFont(props);
  return own && own !== siteFonts(settings)[textRole(props)] ? own : null;
}
