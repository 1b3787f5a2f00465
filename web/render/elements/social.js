// Social elements: the site's social icons placed as an element, in its own colour.
import { elementProps } from '../../document/elements.js';
import { socialIcons } from '../social.js';
import { readSocialAlign, readSocialSize } from '../../document/looks/layout.js';
import { elementDiv, placeStyle } from './parts.js';

/// Render a social element; without addresses the canvas shows a hint and the export nothing.
export function renderSocialElement(element, ctx, inCard) {
  const props = elementProps(element);
  const icons = socialIcons(ctx.settings, props.color);
  const hint = ctx.editing ? '<div class="cw-social-empty">Social icons. Click here to add your addresses.</div>' : '';
  return elementDiv(element, ctx, inCard, {
    classes: `cw-el-social align-${readSocialAlign(props).id} size-${readSocialSize(props).id}`,
    style: placeStyle(element, ctx, inCard),
    content: icons || hint,
  });
}
