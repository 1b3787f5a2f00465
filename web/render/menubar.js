// The menu bar at the top of every page: the name or logo, the menu, the phone menu toggle and
// the call-to-action button.
import { readColour, readHexColour } from '../document/colour.js';
import { pageList, sectionsOf } from '../document/tree.js';
import { isPlainObject } from '../document/values.js';
import { readOverlay } from '../document/background.js';
import { readPicture, readLogo } from '../document/pictures.js';
import { navBackground, navButton, navEnabled, navLogoSize, navSettings, navSticky } from '../document/settings.js';
import { isSelected } from './context.js';
import { contactIconOf } from './elements/button.js';
import { escapeHtml } from '../document/escape.js';
import { newTabAttributes, resolveLink } from './links.js';
import { menuEntries } from './menu-entries.js';
import { buttonColor, contrastRatio, readAccent, takesLightText } from '../document/looks/colours.js';

const emptyHint = 'Menu bar. Give your website a name, or tick some pages or sections.';

/// Return the colour of the bar for its `bg` setting on the page being rendered ("#rrggbb").
export function barColour(settings, page) {
  const nav = navSettings(settings);
  switch (navBackground(nav)) {
    case 'accent': return readAccent(settings).toLowerCase();
    case 'own': return readColour(nav.bgColor) || '#ffffff';
    case 'top': {
      const [first] = sectionsOf(page);
      return first ? sectionColour(first).toLowerCase() : '#ffffff';
    }
    default: return '#ffffff';
  }
}

// The colour a section shows at its top: its colour, or for a photo what its tint makes of it.
function sectionColour(section) {
  const bg = isPlainObject(section.background) ? section.background : {};
  const stored = readHexColour(bg.value, '#ffffff');
  if (bg.type === 'none') return '#ffffff';
  if (bg.type !== 'image' || !readPicture(bg.image)) return stored;
  const { color, strength } = readOverlay(bg.overlay);
  if (strength < 25) return stored;
  if (color === 'light') return '#ffffff';
  return color === 'dark' ? '#1d1d1d' : color;
}

/// Render the menu bar of the page being rendered; "" when it is off (or empty, in exported pages).
export function renderMenuBar(ctx) {
  const nav = navSettings(ctx.settings);
  if (!navEnabled(nav)) return '';
  const markers = ctx.editing ? ' data-menu-bar' + (isSelected(ctx, 'menu') ? ' data-selected="true"' : '') : '';
  const entries = menuEntries(ctx);
  const name = typeof ctx.settings.siteName === 'string' ? ctx.settings.siteName.trim() : '';
  const logo = readLogo(nav.logo);
  if (!name && !entries.length && !logo) {
    return ctx.editing ? `<header class="cw-nav"${markers}><div class="cw-nav-empty">${emptyHint}</div></header>` : '';
  }
  const bg = navBackground(nav);
  const bar = barColour(ctx.settings, ctx.page);
  const button = navButton(nav);
  const phoneMenu = entries.length > 0 && entries.length + (button ? 1 : 0) > 2;
  const classes = 'cw-nav' + (navSticky(nav) ? ' sticky' : '')
    + (bg !== 'white' && takesLightText(bar) ? ' tone-light' : '')
    + (bg === 'top' ? ' bar-top' : '')
    + (phoneMenu ? ' has-menu-btn' : '')
    + (button ? ' has-cta' : '');
  const style = bg === 'white' ? '' : ` style="background-color:${escapeHtml(bar)}"`;
  return `<header class="${classes}"${style}${markers}>`
    + brand(name, logo, nav, ctx)
    + (phoneMenu ? '<span id="menu" class="cw-menu-mark open"></span><span id="menu-closed" class="cw-menu-mark"></span>' : '')
    + (entries.length ? `<nav class="cw-nav-links">${entries.map(entryLink).join('')}</nav>` : '')
    + (phoneMenu
      ? '<a class="cw-menu-btn cw-menu-open" href="#menu" aria-label="Open the menu">Menu</a>'
        + '<a class="cw-menu-btn cw-menu-close" href="#menu-closed" aria-label="Close the menu">Close</a>'
      : '')
    + (button ? callToAction(button, bar, ctx) : '')
    + '</header>';
}

// The home link of the name or logo: "#top" on the home page, else the home page's file.
function homeLink(ctx) {
  const home = pageList(ctx.doc)[0];
  return ctx.isHome || !home ? '#top' : resolveLink('page:' + home.id, ctx) || '#top';
}

function brand(name, logo, nav, ctx) {
  const href = escapeHtml(homeLink(ctx));
  if (!logo) return name ? `<a class="cw-nav-name" href="${href}">${escapeHtml(name)}</a>` : '';
  const logoOnly = nav.logoMode === 'only' || !name;
  const size = navLogoSize(nav);
  const classes = 'cw-nav-name has-logo' + (logoOnly ? ' logo-only' : '') + (size === 'medium' ? '' : ` logo-${size}`);
  const alt = logoOnly ? escapeHtml(name || 'Home') : '';
  return `<a class="${classes}" href="${href}"><img class="cw-nav-logo" src="${escapeHtml(ctx.photoPath(logo))}" alt="${alt}">`
    + (logoOnly ? '' : `<span>${escapeHtml(name)}</span>`) + '</a>';
}

function entryLink(entry) {
  return `<a href="${escapeHtml(entry.href)}"${entry.current ? ' aria-current="page"' : ''}`
    + `${entry.newTab ? newTabAttributes(entry.href, { openInNewTab: true }) : ''}>${escapeHtml(entry.label)}</a>`;
}

// The button turns into an outline when its colour would vanish into the bar's.
function callToAction(button, bar, ctx) {
  const href = resolveLink(button.link, ctx);
  const onSame = contrastRatio(buttonColor(ctx.settings), bar) < 1.6 ? ' on-same' : '';
  return `<a class="cw-btn style-primary cw-nav-cta${onSame}" href="${escapeHtml(href || '#')}"${newTabAttributes(href, button)}>`
    + `${contactIconOf(button)}${escapeHtml(button.text.trim())}</a>`;
}
