// The collapsible groups of the website panel: head with arrow, title and summary; body while open.
import { siteSettings } from '../../../document/settings.js';
import { pageList } from '../../../document/tree.js';
import { currentPair } from '../../../document/looks/font-settings.js';
import { OWN_MIX } from '../../../document/looks/font-list.js';
import { currentPalette, paletteById } from '../../../document/looks/palettes.js';
import { escapeHtml } from '../../../document/escape.js';
import { openGroups } from './view-state.js';

/// Give the summary of each website group for a document: { website, pages, fonts, colors }.
export function groupSummaries(doc) {
  const name = typeof siteSettings(doc).siteName === 'string' ? siteSettings(doc).siteName.trim() : '';
  const pages = pageList(doc).length;
  return {
    website: name || 'No name yet',
    pages: pages === 1 ? '1 page' : `${pages} pages`,
    fonts: currentPair(siteSettings(doc))?.name ?? OWN_MIX,
    colors: paletteById(currentPalette(doc))?.name ?? 'Your own colors',
  };
}

/// Build one group: its head button and, while it is open, its body from `body()`; open by its flag unless told.
export function group(key, title, summary, body, open = openGroups[key] === true) {
  return `<div class="pGroup"><button type="button" class="pHead" data-group="${key}" aria-expanded="${open}">`
    + `<span class="pArrow">${open ? '▾' : '▸'}</span><span class="pTitle">${title}</span>`
    + `<span class="pSum" data-summary="${key}">${escapeHtml(summary)}</span></button>`
    + `<div class="pBody" data-group-body="${key}"${open ? '' : ' hidden'}>${open ? body() : ''}</div></div>`;
}

/// Write the current summaries into the group heads without a rebuild.
export function refreshSummaries(root, doc) {
  for (const [key, text] of Object.entries(groupSummaries(doc))) {
    const node = root.querySelector(`[data-summary="${key}"]`);
    if (node) node.textContent = text;
  }
}
