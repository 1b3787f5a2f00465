// The link fields of one link item: a button's picked button, a picture (with "No link") or the
// menu bar's button. The panels put the markup in; the writers here name their item from the
// selection before each change and find it again in the document, so every panel that shows the
// fields gets the same behaviour.
import { escapeHtml } from '../../../document/escape.js';
import {
  LINK_KINDS, buildLink, guessLinkKind, hasLink, linkKindOf, phoneDisplay, readLink,
} from '../../../document/links.js';
import { buttonItemsOf, findElement, pageList } from '../../../document/tree.js';
import { isPlainObject, objectOrEmpty, objectToChange } from '../../../document/values.js';
import { edit, editInStep } from '../../edit.js';
import { state } from '../../state.js';
import { contactIcon, contactIconLabel } from '../../../document/looks/contact-icons.js';
import { linkPlace, pageEntries, placeEntries } from '../link-places.js';
import { defineFields } from './framework.js';
import { checkField, field, note, select, textInput } from './markup.js';

const NO_LINK_NOTE = 'A click on the picture can take a visitor to a page, a phone call, WhatsApp and more.';
// Per kind: its choice in the list, and for the kinds typed into a field its label, placeholder, note and field attributes.
const KINDS = {
  web: { choice: 'A web page', label: 'Web address', placeholder: 'www.example.com', attrs: 'inputmode="url"', note: () => note('Just the address is enough. The https:// is added for you.') },
  section: { choice: 'A section on this page' },
  phone: { choice: 'A phone number', label: 'Phone number', placeholder: '+36 1 234 5678', attrs: 'inputmode="tel"', note: () => note('On a phone, tapping this starts a call.') },
  whatsapp: { choice: 'A WhatsApp chat', label: 'WhatsApp number', placeholder: '+36 20 123 4567', attrs: 'inputmode="tel"', note: (link) => whatsappNote(link) },
  email: { choice: 'An email address', label: 'Email address', placeholder: 'name@example.com', attrs: 'inputmode="email"', note: () => note("Tapping this opens the visitor's email program.") },
  directions: { choice: 'Directions to an address', label: 'Address', placeholder: 'Fő utca 12, Budapest', attrs: 'maxlength="200"', note: (link) => mapsNote(link) },
};
const WITH_ICON = new Set(['phone', 'whatsapp', 'email', 'directions']);
const LIVE_NOTES = { whatsapp: 'waNote', directions: 'mapNote' };

// Name the link item the selection shows: { menu: true } for the menu bar's button, else the element by its page
// and id with the picked button's index; null when the selection holds no link item.
function linkAddress() {
  const { selection, pickedButton } = state;
  if (selection?.kind === 'menu') return { menu: true };
  if (selection?.kind !== 'element') return null;
  const index = pickedButton?.id === selection.id && Number.isInteger(pickedButton.index) ? pickedButton.index : 0;
  return { pageId: state.pageId, id: selection.id, index };
}

// Find the link item at an address: { item, image, button } or null. A picture without props reads as one without a
// link; `toChange` (inside a change) gives it props first.
function linkItemAt(doc, address, toChange = false) {
  if (address?.menu) {
    const button = doc?.site?.settings?.nav?.button;
    return isPlainObject(button) ? { item: button, image: false, button: true } : null;
  }
  const element = address ? findElement(doc, address.pageId, address.id)?.element : null;
  if (element?.type === 'image') {
    return { item: toChange ? objectToChange(element, 'props') : objectOrEmpty(element.props), image: true, button: false };
  }
  if (element?.type !== 'button') return null;
  const items = buttonItemsOf(element.props);
  const item = items[Math.min(Math.max(address.index, 0), items.length - 1)];
  return isPlainObject(item) ? { item, image: false, button: true } : null;
}

/// Find the link item the link fields show, from the selection: the menu bar's button, a picture's props or the
/// picked button of a button element; { item, image, button } or null when the selection holds none.
export function linkTarget(doc = state.doc) {
  return linkItemAt(doc, linkAddress());
}

// Make a change of the selection's link item as one transaction: `write(item)` returns false when nothing changed.
function changeItem(write, how, options) {
  const address = linkAddress();
  if (!linkItemAt(state.doc, address)) return false;
  return how((doc) => {
    const target = linkItemAt(doc, address, true);
    return target ? write(target.item) : false;
  }, options);
}

/// Write the WhatsApp note for a stored link: the chat's number, a warning without a country code, or how to type one.
export function whatsappNote(link) {
  const digits = guessLinkKind(link) === 'whatsapp' ? readLink(link, 'whatsapp').slice(1) : '';
  if (digits.startsWith('0')) return note('WhatsApp needs the country code at the front, such as +36 for Hungary.', { warn: true, attrs: 'id="waNote"' });
  const words = digits
    ? `Opens a WhatsApp chat with ${escapeHtml(phoneDisplay(digits, '\u00a0'))}.`
    : 'Type your number with its country code, such as +36 20 123 4567. A Hungarian number starting 06 works too.';
  return note(words, { attrs: 'id="waNote"' });
}

/// Write the maps note for a stored link: a check on Google Maps for a directions address, else how to write one.
export function mapsNote(link) {
  const value = typeof link === 'string' ? link.trim() : '';
  const words = guessLinkKind(value) === 'directions'
    ? "Opens the visitor's maps app with the way to this address. "
      + `<a href="${escapeHtml(value)}" target="_blank" rel="noopener">Check it on Google Maps</a>`
    : "Write the address as you would on an envelope, with the town. The button opens the visitor's maps app with the way there.";
  return note(words, { attrs: 'id="mapNote"' });
}

/// Read the kind the fields show for an item: "none" for a picture without a link, else the item's kind.
export function shownKind(item, image) {
  return image && !hasLink(item) ? 'none' : linkKindOf(item);
}

function kindChoices(doc, image) {
  const multiPage = pageList(doc).length > 1;
  const kinds = LINK_KINDS.map((kind) => [kind, kind === 'section' && multiPage ? 'A page on this site' : KINDS[kind].choice]);
  return image ? [['none', 'No link'], ...kinds] : kinds;
}

function sectionFields(doc, item) {
  const href = typeof item.link === 'string' ? item.link : '';
  const place = linkPlace(doc, state.pageId, href);
  const multiPage = pageList(doc).length > 1;
  let html = '';
  if (multiPage) {
    const pages = pageEntries(doc, state.pageId);
    if (place.pageMissing) pages.unshift(['', 'That page has been deleted']);
    html += field('Page', select('linkpage', pages, place.pageMissing ? '' : place.page?.id ?? ''));
  }
  if (!(place.pageMissing && multiPage)) {
    html += field('Section', select('linkvalue', placeEntries(doc, place.page, href, place), href.trim()));
  }
  if (place.sectionMissing) html += note('This button points at a section that no longer exists. Pick another one.', { warn: true });
  if (place.pageMissing) html += note('This button points at a page that no longer exists. Pick another one.', { warn: true });
  return html;
}

/// Build the link fields for a link item: "Link to", the kind's field or lists with its notes, "Open in a new tab"
/// for web addresses and, for a button, the contact icon's check box. `image` offers "No link"; `button` the icon.
export function linkFieldsMarkup(target, { image = false, button = false } = {}) {
  const doc = state.doc;
  const item = isPlainObject(target) ? target : {};
  const kind = shownKind(item, image);
  let html = field('Link to', select('linkkind', kindChoices(doc, image), kind));
  if (kind === 'none') return html + note(NO_LINK_NOTE);
  if (kind === 'section') html += sectionFields(doc, item);
  else {
    const about = KINDS[kind];
    const input = textInput('linkvalue', readLink(item.link, kind), `placeholder="${escapeHtml(about.placeholder)}" ${about.attrs} spellcheck="false" autocomplete="off"`);
    html += field(about.label, input, about.note(item.link));
    if (kind === 'web') html += checkField('newtab', 'Open in a new tab', item.openInNewTab === true);
  }
  const icon = button && WITH_ICON.has(kind) ? contactIcon(kind) : null;
  if (icon) html += checkField('btnicon', escapeHtml(contactIconLabel(icon)), item.icon !== false);
  return html;
}

// A discrete change of the link item, with the step left open for the typing that follows.
function changeKind(kind) {
  const target = linkTarget();
  if (!target || kind === shownKind(target.item, target.image)) return;
  if (kind === 'none' && !(target.image && hasLink(target.item))) return;
  if (kind !== 'none' && !LINK_KINDS.includes(kind)) return;
  changeItem((item) => {
    if (kind === 'none') {
      delete item.link;
      delete item.linkKind;
      delete item.openInNewTab;
      return true;
    }
    const oldKind = linkKindOf(item);
    const carries = ![oldKind, kind].some((k) => k === 'section' || k === 'directions');
    item.link = buildLink(kind, carries ? readLink(item.link, oldKind) : '');
    item.linkKind = kind;
    if (kind !== 'web') item.openInNewTab = false;
    return true;
  }, edit, { stepAfter: true });
}

// The notes that read a typed link follow it without a rebuild.
function refreshLinkNotes(kind, link) {
  const shown = LIVE_NOTES[kind] && document.getElementById(LIVE_NOTES[kind]);
  if (shown) shown.outerHTML = KINDS[kind].note(link);
}

const storeLink = (link) => (item) => {
  if (item.link === link) return false;
  item.link = link;
  return true;
};

// Typing a value: the link is built live, joining the step the field's focus opened.
function typeValue(control) {
  const kind = linkTarget() ? linkKindOf(linkTarget().item) : null;
  if (!kind) return;
  const link = buildLink(kind, control.value);
  if (changeItem(storeLink(link), editInStep) !== false) refreshLinkNotes(kind, link);
}

// Choosing a place from the section list: joins the step its focus opened, and rebuilds.
function choosePlace(control) {
  if (control.value) changeItem(storeLink(control.value), editInStep, { panel: true });
}

function choosePage(control) {
  const page = pageList(state.doc).find((candidate) => candidate.id === control.value);
  if (!page) return;
  changeItem((item) => {
    if (item.link === 'page:' + page.id && item.linkKind === 'section') return false;
    item.link = 'page:' + page.id;
    item.linkKind = 'section';
    return true;
  }, edit);
}

function tick(write) {
  return { change: (control) => changeItem((item) => write(item, control.checked), edit) };
}

defineFields({
  linkkind: { discrete: true, change: (control) => changeKind(control.value) },
  linkvalue: {
    input: (control) => (control.tagName === 'SELECT' ? undefined : typeValue(control)),
    change: (control) => (control.tagName === 'SELECT' ? choosePlace(control) : undefined),
  },
  linkpage: { discrete: true, change: choosePage },
  newtab: tick((item, checked) => {
    if ((item.openInNewTab === true) === checked) return false;
    item.openInNewTab = checked;
    return true;
  }),
  btnicon: tick((item, checked) => {
    if ((item.icon !== false) === checked) return false;
    if (checked) delete item.icon;
    else item.icon = false;
    return true;
  }),
});
