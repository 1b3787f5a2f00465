// The document's font settings read against the font list: ids that name no font fall back.
import { fontById, isBodyFont, pairById } from '../../render/fonts/list.js';
import { textVariant } from './elements.js';
import { isPlainObject } from './values.js';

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

/// Read a text element's own font id, or "" (a headings-only font on body text counts as none).
export function textOwnFont(props) {
  const font = props?.font;
  return (textVariant(props) === 'body' ? isBodyFont(font) : fontById(font) !== null) ? font : '';
}
