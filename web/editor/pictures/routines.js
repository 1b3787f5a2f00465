// The five ways a picture is prepared, each from a file already read (`uri`, its data URI) and
// decoded (`picture`: { width, height, render(request) } where render draws and encodes, see canvas-draw.js).
// Every routine resolves to { uri, bytes, fileBytes, untouched, width, height }.
import { dataUriBytes } from '../../document/picture-size.js';
import { LOGO, SHARE_PICTURE, TAB_ICON_SIDE, UNTOUCHED_PNG_LIMIT } from './budgets.js';
import { centredCrop, drawnSize } from './geometry.js';
import { fitPhoto } from './photo-schedule.js';

const SHARE_QUALITIES = [0.85, 0.8, 0.75, 0.7, 0.65, 0.6, 0.55, 0.5];
const LOGO_JPEG_QUALITY = 0.88;
const LOGO_WEBP_QUALITY = 0.9;

const whole = (picture) => ({ x: 0, y: 0, w: picture.width, h: picture.height });
const isType = (uri, type) => uri.startsWith(`data:image/${type};`) || uri.startsWith(`data:image/${type},`);

function result(source, uri, size, untouched = false) {
  return { uri, bytes: dataUriBytes(uri), fileBytes: dataUriBytes(source.uri), untouched, width: size.width, height: size.height };
}

/// Prepare a photo for an element or a background: a small PNG as it came, else a JPEG on white
/// within maxWidth, brought toward the budget (see photo-schedule.js).
export async function photoFrom(source, limits) {
  const { picture } = source;
  if (source.type === 'image/png' && source.size < UNTOUCHED_PNG_LIMIT) return result(source, source.uri, picture, true);
  const fitted = await fitPhoto(picture, limits, (size, quality) => picture.render({
    ...size, crop: whole(picture), white: true, type: 'image/jpeg', quality,
  }));
  return result(source, fitted.uri, fitted);
}

/// Prepare a menu bar logo: a small PNG or WebP as it came, else within 800 by 240 as JPEG for a
/// JPEG, as PNG for the rest (see-through kept), or WebP when the engine makes one and it is smaller.
export async function logoFrom(source) {
  const { picture } = source;
  const fileBytes = dataUriBytes(source.uri);
  const fits = picture.width <= LOGO.maxWidth && picture.height <= LOGO.maxHeight;
  if (/^data:image\/(png|webp);base64,/.test(source.uri) && fileBytes <= LOGO.budget && fits) {
    return result(source, source.uri, picture, true);
  }
  const scale = Math.min(1, LOGO.maxWidth / picture.width, LOGO.maxHeight / picture.height);
  const size = drawnSize(picture.width, picture.height, scale);
  const jpeg = isType(source.uri, 'jpeg');
  const draw = (type, quality) => picture.render({ ...size, crop: whole(picture), white: jpeg, type, quality });
  let uri = await draw(jpeg ? 'image/jpeg' : 'image/png', jpeg ? LOGO_JPEG_QUALITY : undefined);
  if (!jpeg && dataUriBytes(uri) > LOGO.budget) {
    const webp = await draw('image/webp', LOGO_WEBP_QUALITY);
    if (isType(webp, 'webp') && webp.length < uri.length) uri = webp;
  }
  return result(source, uri, size);
}

/// Prepare the share picture: the middle band in the 1200:630 shape, exactly 1200 by 630, JPEG on white
/// at the first quality from 0.85 down to 0.50 that keeps within 300 KiB (else the last one tried).
export async function shareFrom(source) {
  const { picture } = source;
  const { width, height, budget } = SHARE_PICTURE;
  const crop = centredCrop(picture.width, picture.height, width, height);
  let uri = '';
  for (const quality of SHARE_QUALITIES) {
    uri = await picture.render({ width, height, crop, white: true, type: 'image/jpeg', quality });
    if (dataUriBytes(uri) <= budget) break;
  }
  return result(source, uri, { width, height });
}

/// Prepare the tab icon: the largest centred square, 64 by 64, as PNG.
export async function tabIconFrom(source) {
  const { picture } = source;
  const side = TAB_ICON_SIDE;
  const crop = centredCrop(picture.width, picture.height, 1, 1);
  const uri = await picture.render({ width: side, height: side, crop, white: false, type: 'image/png' });
  return result(source, uri, { width: side, height: side });
}
