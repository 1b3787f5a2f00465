// The picture a shared link shows: the person's own share picture, or the first photo of the home page.
import { readBackground } from '../../document/background.js';
import { readRasterPicture } from '../../document/pictures.js';
import { siteSettings } from '../../document/settings.js';
import { cardChildren, elementsOf, pageList, rowsOf, sectionsShownOn } from '../../document/tree.js';
import { trimmedText } from './titles.js';

function backgroundPhoto(background, defaultType) {
  const bg = readBackground(background, defaultType);
  return bg.type === 'image' ? readRasterPicture(bg.image) : '';
}

function imagePicture(element) {
  if (element.type !== 'image') return null;
  const source = readRasterPicture(element.props?.src);
  return source ? { source, description: trimmedText(element.props.alt), own: false } : null;
}

function elementPicture(element) {
  if (element.type !== 'card') return imagePicture(element);
  const source = backgroundPhoto(element.props?.background, 'none');
  if (source) return { source, description: '', own: false };
  for (const child of cardChildren(element)) {
    const found = imagePicture(child);
    if (found) return found;
  }
  return null;
}

function firstHomePhoto(doc) {
  for (const section of sectionsShownOn(doc, pageList(doc)[0])) {
    const source = backgroundPhoto(section.background, 'color');
    if (source) return { source, description: '', own: false };
    for (const row of rowsOf(section)) {
      for (const element of elementsOf(row)) {
        const found = elementPicture(element);
        if (found) return found;
      }
    }
  }
  return null;
}

/// Find the share picture { source, description, own }: the own picture, else the home page's first photo; null for none.
export function sharePicture(doc) {
  const settings = siteSettings(doc);
  if (settings.shareMode === 'none') return null;
  const own = settings.shareMode === 'own' ? readRasterPicture(settings.shareImage) : '';
  return own ? { source: own, description: '', own: true } : firstHomePhoto(doc);
}
