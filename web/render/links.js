// Links as the rendered page writes them: internal links resolved against the page being
// rendered, every result filtered, and the new-tab attributes.
import { opensInNewTab, safeHref } from '../document/links.js';

/// Resolve an href for the page being rendered: "page:" links become page files, a "#" link to a
/// section on another page gets that page's file in front; the result passes the safe-href filter.
export function resolveLink(href, ctx) {
  const value = typeof href === 'string' ? href.trim() : '';
  if (value.startsWith('page:')) return safeHref(ctx.fileNames.get(value.slice(5)) ?? '');
  if (value.length > 1 && value.startsWith('#')) {
    const home = ctx.sectionPages.get(value.slice(1));
    if (home !== undefined && home !== ctx.page.id) return safeHref(ctx.fileNames.get(home) + value);
  }
  return safeHref(value);
}

/// Return the new-tab attributes for a resolved href of a link item, or "" when it stays in this tab.
export function newTabAttributes(href, item) {
  return opensInNewTab(href, item) ? ' target="_blank" rel="noopener"' : '';
}
