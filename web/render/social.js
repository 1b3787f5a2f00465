// Social-network icons: the address of each network, its mark, and the icon block shared by the
// social element and the icons at the bottom of every page.
import { readColour } from '../document/colour.js';
import { objectOrEmpty } from '../document/values.js';
import { safeHref, WHATSAPP_ADDRESS } from '../document/links.js';
import { escapeHtml } from '../document/escape.js';
import { WHATSAPP_MARK } from '../document/looks/contact-icons.js';

const stroked = (width) => `fill="none" stroke="currentColor" stroke-width="${width}"`;

/// Holds the networks in icon order: key, name, address prefix, the hint shown in its empty field, and mark (inside a 24 by 24 view box).
export const NETWORKS = Object.freeze([
  {
    key: 'facebook', name: 'Facebook', prefix: 'https://www.facebook.com/', hint: 'your page name',
    mark: '<path d="M13.5 21v-7.5H16l.4-3h-2.9V8.6c0-.9.3-1.5 1.5-1.5h1.5V4.4c-.3 0-1.2-.1-2.2-.1-2.2 0-3.7 1.3-3.7 3.8v2.4H8.1v3h2.5V21z"/>',
  },
  {
    key: 'instagram', name: 'Instagram', prefix: 'https://www.instagram.com/', hint: 'your username',
    mark: `<rect x="3" y="3" width="18" height="18" rx="5" ${stroked(2)}/>`
      + `<circle cx="12" cy="12" r="4" ${stroked(2)}/><circle cx="17.4" cy="6.6" r="1.2"/>`,
  },
  {
    key: 'tiktok', name: 'TikTok', prefix: 'https://www.tiktok.com/@', hint: 'your username',
    mark: '<path d="M16.6 3c.3 2.2 1.7 3.7 3.9 3.9v3.2c-1.5 0-2.8-.4-3.9-1.2v6.1a6 6 0 1 1-6-6l1 .1v3.3a2.8 2.8 0 1 0 1.8 2.6V3z"/>',
  },
  {
    key: 'youtube', name: 'YouTube', prefix: 'https://www.youtube.com/@', hint: 'your channel',
    mark: `<rect x="2" y="5" width="20" height="14" rx="4" ${stroked(2)}/><path d="M10 8.8v6.4l5.4-3.2z"/>`,
  },
  { key: 'whatsapp', name: 'WhatsApp', prefix: WHATSAPP_ADDRESS, hint: '36 20 123 4567', mark: WHATSAPP_MARK },
  {
    key: 'x', name: 'X', prefix: 'https://x.com/', hint: 'your username',
    mark: '<path d="M17.8 3h3.1l-6.8 7.7L22 21h-6.2l-4.9-6.4L5.3 21H2.2l7.3-8.3L2 3h6.4l4.4 5.8zm-1.1 16.2h1.7L7.4 4.7H5.6z"/>',
  },
]);

/// Build the address of a network from what the person typed; "" when there is none to link to.
export function socialAddress(key, typed) {
  const network = NETWORKS.find((n) => n.key === key);
  const text = typeof typed === 'string' ? typed.trim() : '';
  if (!network || !text) return '';
  if (/^https?:\/\//i.test(text)) return safeHref(text);
  // A handle that is nothing but "@" (or a WhatsApp entry without digits) names no one.
  const handle = key === 'whatsapp' ? text.replace(/\D/g, '') : text.replace(/^@+/, '');
  return handle ? safeHref(network.prefix + handle) : '';
}

// The networks the site links to, in icon order: { network, address }.
function socialLinks(settings) {
  const typed = objectOrEmpty(settings.social);
  return NETWORKS
    .map((network) => ({ network, address: socialAddress(network.key, typed[network.key]) }))
    .filter((link) => link.address);
}

/// Render the icon block in a colour (possibly none); "" when the site links to no network.
/// openingAttributes go in front of the class, for the editor's markers on the bottom icons.
export function socialIcons(settings, color, openingAttributes = '') {
  const links = socialLinks(settings);
  if (!links.length) return '';
  const own = readColour(color);
  const opening = `<div${openingAttributes} class="cw-social${own ? ' own-color' : ''}"`
    + (own ? ` style="color:${own}">` : '>');
  const icons = links.map(({ network, address }) => {
    const name = escapeHtml(network.name);
    return `<a href="${escapeHtml(address)}" target="_blank" rel="noopener" aria-label="${name}" title="${name}">`
      + `<svg viewBox="0 0 24 24" fill="currentColor" aria-hidden="true">${network.mark}</svg></a>`;
  });
  return opening + icons.join('') + '</div>';
}

/// Render the icons at the bottom of every page (in `socialColor`); "" when switched off or empty.
export function bottomSocialIcons(ctx) {
  if (ctx.settings.socialBottom === false) return '';
  const markers = ctx.editing
    ? ' data-bottom-social' + (ctx.selection.kind === 'social' ? ' data-selected="true"' : '')
    : '';
  return socialIcons(ctx.settings, ctx.settings.socialColor, markers);
}
