// Rules the style sheet adds for the site's own choices: button shape, size and outline, the
// picture corners and shapes in use, and how links in text are coloured and underlined. The
// prefix scopes them ("#canvas " on the canvas, "" in the exported sheet).
import { sanitise } from '../document/richtext.js';
import { imageElements, textElements } from '../document/tree.js';
import { readColour } from '../document/colour.js';
import { objectOrEmpty } from '../document/values.js';
import { readButtonOutline, readButtonShape, readButtonSize } from '../document/looks/buttons.js';
import { readUnderline } from '../document/looks/links.js';
import { PICTURE_SHAPES, readCorners, readShape } from '../document/looks/pictures.js';

/// Write the site-wide button shape, size and outline rules.
export function buttonRules(settings, p = '') {
  let css = '';
  const shape = readButtonShape(settings?.buttonShape);
  if (shape.id !== 'rounded') css += `${p}.cw-btn{border-radius:${shape.radius};}\n`;
  const size = readButtonSize(settings?.buttonSize);
  if (size.id !== 'normal') css += `${p}.cw-btn{${size.rule}}\n`;
  const outline = readButtonOutline(settings?.buttonOutline);
  // Every button has a border of the outline's width (transparent on solid buttons), so that
  // solid and outline buttons side by side are the same height.
  if (outline.id !== 'medium') css += `${p}.cw-btn{border-width:${outline.width};}\n`;
  return css;
}

/// Write the rules of the picture corners and shapes that the site's pictures use.
export function pictureRules(doc, p = '') {
  const images = imageElements(doc);
  const corners = new Set(images.map((image) => readCorners(image.props).id));
  const shapes = new Set(images.map((image) => readShape(image.props).id));
  const pic = (id, tail) => `${p}.cw-row .cw-el-image.${id} ${tail}`;
  const both = (id) => `${pic(id, 'img')},${pic(id, '.placeholder')}`;
  let css = '';
  if (corners.has('square')) css += `${both('corners-square')}{border-radius:0;}\n`;
  if (corners.has('circle')) {
    css += `${both('corners-circle')}{width:14rem; max-width:100%; height:auto; min-height:0; aspect-ratio:1/1;`
      + ' border-radius:50%; margin-left:auto; margin-right:auto;}\n'
      + `${pic('corners-circle', 'img')}{object-fit:cover; background:none;}\n`;
  }
  for (const shape of PICTURE_SHAPES) {
    if (shape.id === 'auto' || !shapes.has(shape.id)) continue;
    if (shape.id === 'original') {
      css += `${pic('shape-original', 'img')}{height:auto; min-height:0;}\n`
        + `${pic('shape-original', '.placeholder')}{height:auto; min-height:0; aspect-ratio:3/2; box-sizing:border-box;}\n`;
    } else {
      css += `${both('shape-' + shape.id)}{height:auto; min-height:0; aspect-ratio:${shape.ratio}; box-sizing:border-box;}\n`;
    }
  }
  return css;
}

const underline = '{text-decoration-line:underline;}';
const noUnderline = '{text-decoration-line:none;}';

/// Write the site's colour and underline rules for links in text.
export function textLinkRules(settings, p = '') {
  const link = `${p}.cw-el-text a`;
  const colour = readColour(settings.linkColor);
  const dark = readColour(settings.linkColorDark);
  let css = colour ? `${link}{color:${colour};}\n` : '';
  if (colour || dark) {
    css += `${p}.cw-section.tone-light .cw-el-text a,${p}.cw-el-card.tone-light .cw-el-text a`
      + `{color:${dark || '#ffffff'};text-decoration-color:currentColor;}\n`;
  }
  const mode = readUnderline(settings.linkUnderline).id;
  if (mode === 'never' || mode === 'hover') css += `${link}${noUnderline}\n`;
  if (mode === 'hover') css += `${link}:hover,${link}:focus-visible${underline}\n`;
  if (mode === 'hoveroff') css += `${link}:hover${noUnderline}\n`;
  return css;
}

/// Write the rules of the underline modes that single links in the site's text ask for.
export function singleLinkRules(doc, p = '') {
  const found = new Set();
  for (const text of textElements(doc)) {
    for (const [, mode] of sanitise(text.props?.text).matchAll(/<a [^>]*data-line="([a-z]+)"/g)) found.add(mode);
  }
  const strong = (rule) => rule.replace(';}', '!important;}');
  const rules = {
    always: (s) => `${s}${strong(underline)}\n`,
    never: (s) => `${s}${strong(noUnderline)}\n`,
    hover: (s) => `${s}${strong(noUnderline)}\n${s}:hover,${s}:focus-visible${strong(underline)}\n`,
    hoveroff: (s) => `${s}${strong(underline)}\n${s}:hover${strong(noUnderline)}\n`,
  };
  return ['always', 'never', 'hover', 'hoveroff']
    .filter((mode) => found.has(mode))
    .map((mode) => rules[mode](`${p}.cw-el-text a[data-line="${mode}"]`))
    .join('');
}

/// Write generated parts two to seven of the style sheet: buttons, pictures, text links.
export function shapeRules(doc, p = '') {
  const settings = objectOrEmpty(doc?.site?.settings);
  return buttonRules(settings, p) + pictureRules(doc, p) + textLinkRules(settings, p) + singleLinkRules(doc, p);
}
