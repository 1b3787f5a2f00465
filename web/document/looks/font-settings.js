// The font settings of a site read against the font list: ids that name no font fall back.
import { navEnabled } from '../settings.js';
import { isNonBlank, isPlainObject } from '../values.js';
import { readVariant } from './text.js';
import { FONT_PAIRS, fontById, isBodyFont, pairById } from './font-list.js';

/// Read the site fonts { heading, body }; an older file's pair id string means that pair's fonts.
export function siteFonts(settings) {
  const stored = settings?.fonts;
  const fonts = typeof stored === 'string' ? pairById(stored) ?? {} : isPlainObject(stored) ? stored : {};
  return {
    heading: fontById(fonts.heading) ? fonts.heading : 'georgia',
    body: isBodyFont(fonts.body) ? fonts.body : 'georgia',
  };
}

/// Read the button font: `buttonFont` when it names a font, else the body font.
export function buttonFont(settings) {
  return fontById(settings?.buttonFont) ? settings.buttonFont : siteFonts(settings).body;
}

/// Read the menu bar's fonts { name, link }: each a font id, or "" when not set (a headings-only link font counts as unset).
export function navFonts(nav) {
  return {
    name: fontById(nav?.nameFont) ? nav.nameFont : '',
    link: isBodyFont(nav?.linkFont) ? nav.linkFont : '',
  };
}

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
  return readVariant(props).id === 'body' ? 'body' : 'heading';
}

/// Read a text element's own font id, or "" (a headings-only font on body text counts as none).
export function textOwnFont(props) {
  const font = props?.font;
  return (textRole(props) === 'body' ? isBodyFont(font) : fontById(font) !== null) ? font : '';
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
