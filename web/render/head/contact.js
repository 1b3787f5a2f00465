// The business's phone number and address, as the site's buttons give them.
import { navSettings, siteSettings } from '../../document/settings.js';
import { buttonItems } from '../../document/tree.js';
import { isNonBlank, isPlainObject } from '../../document/values.js';
import { TEMPLATE_ADDRESS, guessLinkKind, readLink } from '../../document/links.js';

const ADDRESS_LIMIT = 200;

function menuBarButton(settings) {
  const nav = navSettings(settings);
  const button = nav.button;
  return nav.enabled === true && isPlainObject(button) && button.show === true && isNonBlank(button.text)
    ? [button] : [];
}

// Each link is read as its stored text says, whatever kind the panel last showed for it.
function shownLinks(doc) {
  const items = [...buttonItems(doc), ...menuBarButton(siteSettings(doc))];
  return items
    .filter((item) => typeof item.link === 'string')
    .map((item) => {
      const kind = guessLinkKind(item.link);
      return { kind, value: readLink(item.link, kind).replace(/\s+/g, ' ').trim() };
    });
}

/// Gather the contact facts { phone, source: 'phone' | 'whatsapp' | '', address } from every button of the site.
export function contactFacts(doc) {
  const links = shownLinks(doc);
  const call = links.find((link) => link.kind === 'phone' && /[0-9]{3}/.test(link.value));
  const chat = links.find((link) => link.kind === 'whatsapp');
  const way = links.find((link) => link.kind === 'directions' && link.value && link.value !== TEMPLATE_ADDRESS);
  const phone = call ? call.value.replace(/[^0-9+]/g, '') : chat?.value ?? '';
  return {
    phone,
    source: call ? 'phone' : chat ? 'whatsapp' : '',
    address: way ? Array.from(way.value).slice(0, ADDRESS_LIMIT).join('') : '',
  };
}
