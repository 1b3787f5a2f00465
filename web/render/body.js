// The body of one page: menu bar, sections, shared footer and the bottom social bar, and the
// style of the wrapper every page sits in.
import { readColour } from '../document/colour.js';
import { sectionsOf, sharedFooter } from '../document/tree.js';
import { sectionType } from '../document/sections.js';
import { objectOrEmpty } from '../document/values.js';
import { isSectionDrag } from './context.js';
import { renderMenuBar } from './menubar.js';
import { renderSection } from './sections.js';
import { bottomSocialIcons } from './social.js';
import { buttonInk, readAccent } from '../document/looks/colours.js';

/// Render the body of the page of a render context.
export function renderBody(ctx) {
  const sections = sectionsOf(ctx.page);
  const footer = sharedFooter(ctx.doc);
  let html = renderMenuBar(ctx);
  if (!html && ctx.editing && ctx.drag.kind === 'palette-menu') {
    html = '<div class="cw-dz dz-menu" data-zone-menu>Menu bar</div>';
  }
  const rendered = sections.map((section) => renderSection(section, ctx));
  if (isSectionDrag(ctx)) {
    const zone = (index) => `<div class="cw-dz dz-secs" data-zone-sec-index="${index}"></div>`;
    html += rendered.map((section, index) => zone(index) + section).join('') + zone(sections.length);
  } else {
    html += rendered.join('');
  }
  if (footer) return html + renderSection(footer, ctx, true);
  const icons = sections.some((section) => sectionType(section) === 'footer') ? '' : bottomSocialIcons(ctx);
  return html + (icons ? `<div class="cw-social-bar">${icons}</div>` : '');
}

/// Build the style of the page wrapper: the accent, and the button colour and ink when they differ.
export function siteStyle(doc) {
  const settings = objectOrEmpty(doc?.site?.settings);
  const buttonColour = readColour(settings?.buttonColor);
  const ink = buttonInk(settings);
  return `--cw-accent:${readAccent(settings)}`
    + (buttonColour ? `;--cw-button:${buttonColour}` : '')
    + (ink === '#ffffff' ? '' : `;--cw-btn-ink:${ink}`);
}
