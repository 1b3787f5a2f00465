// The self-contained preview document of a page: the page as exported, its style sheet inside,
// its pictures left as data URIs, plus the small scripts that keep its links inside the preview.
import { escapeHtml } from '../document/escape.js';
import { siteSettings } from '../document/settings.js';
import { currentPage } from '../document/tree.js';
import { pageTitle } from '../render/head/titles.js';
import { renderPageBody, siteStyle, siteStyleSheet } from '../render/index.js';
import { readLanguage } from '../document/looks/languages.js';

// Page links go to the editor; fragment links scroll here and move the address, so the phone
// menu's :target rules react without the page jumping to its invisible marks.
const LINK_HANDLER = `document.addEventListener('click', function (event) {
  var link = event.target.closest ? event.target.closest('a[href]') : null;
  if (!link) return;
  var href = link.getAttribute('href');
  var page = /^([a-z0-9][a-z0-9-]*\\.html)(?:#([A-Za-z0-9_-]*))?$/.exec(href);
  if (page) {
    event.preventDefault();
    parent.postMessage({ loomwellPage: page[1], hash: page[2] || '' }, '*');
    return;
  }
  if (href.charAt(0) !== '#') return;
  event.preventDefault();
  var id = href.slice(1);
  try { id = decodeURIComponent(id); } catch (error) {}
  var target = id ? document.getElementById(id) : null;
  if (target) {
    if (getComputedStyle(target).position !== 'fixed') target.scrollIntoView();
  } else if (id === '' || id === 'top') {
    window.scrollTo(0, 0);
  } else {
    return;
  }
  var address = location.href.split('#')[0] + (id ? '#' + id : '');
  try { location.replace(address); } catch (error) {
    try { history.replaceState(null, '', address); } catch (ignored) {}
  }
});`;

/// Cut a scroll target down to the characters an element id in the scroll script may hold.
export function safeScrollTarget(id) {
  return String(id ?? '').replace(/[^A-Za-z0-9_-]/g, '');
}

// A style sheet inside a style element must not be able to close it.
function inlineStyleText(css) {
  return css.replace(/<\/(style)/gi, '<\\/$1');
}

/// Build the preview document of a page (default the first) with an optional section id to scroll to.
export function previewDocument(doc, page = currentPage(doc), scrollTarget = '') {
  const target = safeScrollTarget(scrollTarget);
  const lines = [
    '<!DOCTYPE html>',
    `<html lang="${escapeHtml(readLanguage(siteSettings(doc)).id)}">`,
    '<head>',
    '<meta charset="UTF-8">',
    '<meta name="viewport" content="width=device-width, initial-scale=1">',
    `<title>${escapeHtml(pageTitle(doc, page))}</title>`,
    `<style>${inlineStyleText(siteStyleSheet(doc))}</style>`,
    '</head>',
    '<body>',
    `<div class="cw-site" style="${escapeHtml(siteStyle(doc))}">`,
    renderPageBody(doc, page, { editing: false }),
    '</div>',
    `<script>${LINK_HANDLER}</script>`,
    ...(target ? [`<script>var t = document.getElementById('${target}'); if (t) t.scrollIntoView({ behavior: 'instant' });</script>`] : []),
    '</body>',
    '</html>',
  ];
  return lines.map((line) => `${line}\n`).join('');
}
