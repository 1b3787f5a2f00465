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
  const icons = footer || sections.some((section) => sectionType(section) === 'footer') ? '' : bottomSocialIcons(ctx);
  if (!ctx.editing) return html + exportedLandmarks(sections, footer, icons, ctx);
  const rendered = sections.map((section) => renderSection(section, ctx));
  if (isSectionDrag(ctx)) {
    const zone = (index) => `<div class="cw-dz dz-secs" data-zone-sec-index="${index}"></div>`;
    html += rendered.map((section, index) => zone(index) + section).join('') + zone(sections.length);
  } else {
    html += rendered.join('');
  }
  if (footer) return html + renderSection(footer, ctx, true);
  return html + (icons ? `<div class="cw-social-bar">${icons}</div>` : '');
}

// An exported page holds its sections in "main" and everything below them (the footer sections
// that end the page, the shared footer, the social bar) in one "footer", so that screen readers
// find one main part and one page footer, and every piece of the page sits in one of them.
function exportedLandmarks(sections, footer, icons, ctx) {
  let end = sections.length;
  while (end > 0 && sectionType(sections[end - 1]) === 'footer') end -= 1;
  const parts = sections.slice(end).map((section) => renderSection(section, ctx, false, 'div'))
    .concat(footer ? [renderSection(footer, ctx, true, 'div')] : [])
    .concat(icons ? [`<div class="cw-social-bar">${icons}</div>`] : []);
  const main = `<main>${sections.slice(0, end).map((section) => renderSection(section, ctx)).join('')}</main>`;
  return main + (parts.length ? `<footer>${parts.join('')}</footer>` : '');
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
