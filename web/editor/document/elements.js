// Readers of element keys with their defaults: absent or not allowed means default.
import { readColour } from './colour.js';
import { FOCAL_POINTS } from './enums.js';
import { objectOrEmpty, readEnum } from './values.js';

/// Return an element's props, or an empty object when it has none.
export function elementProps(element) {
  return objectOrEmpty(element?.props);
}

/// Read an element's column span: an integer 3 to 12, anything else 12.
export function readColSpan(element) {
  const span = element?.colSpan;
  return Number.isInteger(span) && span >= 3 && span <= 12 ? span : 12;
}

/// Read where a row-level element's block sits: "left", "middle" or "right"; card children and spacers are always "left".
export function readBlockPlace(element, inCard = false) {
  if (inCard || element?.type === 'spacer') return 'left';
  return readEnum(elementProps(element).blockPlace, ['middle', 'right'], 'left');
}

/// Read a text's variant: "heading", "subheading" or "body".
export function textVariant(props) {
  return readEnum(props?.variant, ['heading', 'subheading'], 'body');
}

/// Read a text's alignment; "justify" holds for body text only.
export function textAlign(props) {
  const allowed = textVariant(props) === 'body' ? ['center', 'right', 'justify'] : ['center', 'right'];
  return readEnum(props?.align, allowed, 'left');
}

/// Read a text's size on the current scale; the sizes allowed depend on the variant.
export function textSize(props) {
  const allowed = textVariant(props) === 'body' ? ['xsmall', 'small', 'large', 'xlarge'] : ['small', 'large', 'xlarge'];
  return readEnum(props?.textSize, allowed, 'normal');
}

/// Read a text's width: "full", "medium" or "narrow".
export function textWidth(props) {
  return readEnum(props?.textWidth, ['medium', 'narrow'], 'full');
}

/// Read a text's own colour as "#rrggbb", or "" for the section's text colour.
export function textColour(props) {
  return readColour(props?.color);
}

/// Read an image's corners: "rounded", "square" or "circle".
export function imageCorners(props) {
  return readEnum(props?.corners, ['square', 'circle'], 'rounded');
}

/// Read an image's fit: "cover" or "contain"; a circle always covers.
export function imageFit(props) {
  return imageCorners(props) === 'circle' ? 'cover' : readEnum(props?.fit, ['contain'], 'cover');
}

/// Read an image's shape; a circle is always "auto".
export function imageShape(props) {
  if (imageCorners(props) === 'circle') return 'auto';
  return readEnum(props?.shape, ['original', 'square', 'landscape', 'wide', 'portrait'], 'auto');
}

/// Read a focal point, "center center" by default.
export function readFocal(value) {
  return readEnum(value, FOCAL_POINTS, 'center center');
}

/// Read a button group's alignment: "left", "center" or "right".
export function buttonAlign(props) {
  return readEnum(props?.align, ['center', 'right'], 'left');
}

/// Read a button item's style: "primary", "secondary" or "link".
export function buttonStyle(item) {
  return readEnum(item?.style, ['secondary', 'link'], 'primary');
}

const lookMembers = {
  shape: ['square', 'rounded', 'pill'],
  size: ['small', 'normal', 'xlarge'],
  outline: ['thin', 'medium', 'thick'],
};

/// Read a button item's own look, keeping only usable members: { shape?, color?, font?, size?, outline? }.
/// A font is kept when it is a non-empty string; whether it names a font is the font table's question.
export function buttonLook(item) {
  const look = objectOrEmpty(item?.look);
  const result = {};
  for (const [key, allowed] of Object.entries(lookMembers)) if (allowed.includes(look[key])) result[key] = look[key];
  const color = readColour(look.color);
  if (color) result.color = color;
  if (typeof look.font === 'string' && look.font) result.font = look.font;
  return result;
}

/// Read a spacer's height: "small", "medium" or "large".
export function spacerHeight(props) {
  return readEnum(props?.height, ['small', 'large'], 'medium');
}

/// Read a social element's alignment: "left", "center" or "right".
export function socialAlign(props) {
  return readEnum(props?.align, ['left', 'right'], 'center');
}

/// Read a social element's icon size: "small", "medium", "large" or "xlarge".
export function socialSize(props) {
  return readEnum(props?.size, ['small', 'large', 'xlarge'], 'medium');
}

/// Read a card's padding: "none", "xsmall", "small", "medium" or "large".
export function cardPadding(props) {
  return readEnum(props?.padding, ['none', 'xsmall', 'small', 'large'], 'medium');
}

/// Read a card's corner radius: "none", "soft" or "round".
export function cardRadius(props) {
  return readEnum(props?.radius, ['none', 'round'], 'soft');
}

/// Read where a card's contents sit: a focal point, "left top" by default.
export function cardPlace(props) {
  return readEnum(props?.place, FOCAL_POINTS, 'left top');
}
