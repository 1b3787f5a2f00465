// Sections: a band of the page with its background, spacing and rows.
import { rowsOf } from '../document/tree.js';
import { readTextTone, sectionType } from '../document/sections.js';
import { backgroundStyle } from './background.js';
import { isElementDrag, isSelected } from './context.js';
import { escapeHtml } from '../document/escape.js';
import { renderRow } from './rows.js';
import { bottomSocialIcons } from './social.js';
import { readSectionPadding } from '../document/looks/sections.js';

const handleNames = { footer: 'footer', hero: 'hero' };

/// Render a section; `shared` marks the shared footer shown on every page. An exported page's
/// footer parts pass the tag "div", since the "footer" around them is their landmark.
export function renderSection(section, ctx, shared = false, tag = 'section') {
  const id = escapeHtml(section.id);
  const style = backgroundStyle(section.background, ctx);
  const footer = shared || sectionType(section) === 'footer';
  const attributes = `class="cw-section${readTextTone(section) === 'light' ? ' tone-light' : ''}"`
    + (ctx.editing && shared ? ' data-shared-footer' : '')
    + ` data-padding="${readSectionPadding(section).id}"`
    + (style ? ` style="${escapeHtml(style)}"` : '')
    + (ctx.editing
      ? ` data-section-id="${id}"${isSelected(ctx, 'section', section.id) ? ' data-selected="true"' : ''}`
      : idAttribute(section.id));
  const handle = ctx.editing ? sectionHandle(section, id, shared) : '';
  const tail = footer ? bottomSocialIcons(ctx) : '';
  return `<${tag} ${attributes}>${handle}${sectionContent(section, ctx)}${tail}</${tag}>`;
}

// An exported section is an anchor for menu links; a section without an id gets none.
function idAttribute(id) {
  return typeof id === 'string' && id !== '' ? ` id="${escapeHtml(id)}"` : '';
}

function sectionHandle(section, id, shared) {
  if (shared) return '<div class="sec-handle sec-shared" title="This footer shows on every page">footer, every page</div>';
  return `<div class="sec-handle" draggable="true" data-sec-handle="${id}" title="Drag to reorder this section">`
    + `&#8942;&#8942; ${handleNames[sectionType(section)] ?? 'section'}</div>`;
}

function sectionContent(section, ctx) {
  const rows = rowsOf(section);
  // The dashed box is an editing aid: visitors see an empty section as its background alone.
  if (!rows.length) {
    return ctx.editing ? `<div class="cw-empty-section" data-empty-target="${escapeHtml(section.id)}">Drag elements here</div>` : '';
  }
  const rendered = rows.map((row) => renderRow(row, ctx));
  const rowMoved = ctx.drag.kind === 'move-row' && ctx.drag.id !== undefined && rows.some((row) => row.id === ctx.drag.id);
  if (!isElementDrag(ctx) && !rowMoved) return rendered.join('');
  const zone = (index) => `<div class="cw-dz dz-rows" data-zone-section="${escapeHtml(section.id)}" data-zone-index="${index}"></div>`;
  return rendered.map((html, index) => zone(index) + html).join('') + zone(rows.length);
}
