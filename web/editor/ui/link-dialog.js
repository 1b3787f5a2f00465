// The link dialog: where the selected words should go (add mode, from the tool bar's "Link") or
// where a link in text goes now (change mode, from the link panel). A place chosen from the
// lists is used as it stands; typed words become a web address unless they say otherwise.
import { pageList } from '../../document/tree.js';
import { state } from '../state.js';
import { linkPlace, pageEntries, placeEntries } from './link-places.js';
import { wrapRangeInLinks } from './link-wrap.js';
import { options } from './panel/markup.js';
import { richNodeChanged, storeFromRichNode } from './rich-node.js';
import { changeTextLink, textLinkAt } from './text-links.js';

// What the open dialog works on: { node, range } in add mode, { id, index } in change mode.
let adding = null;
let changing = null;

const byId = (id) => document.getElementById(id);

// Fill the page and place lists for a page and an href, with that page chosen.
function fillLists(page, href, chosen) {
  byId('linkPage').innerHTML = options(pageEntries(state.doc, state.pageId), page?.id ?? '');
  byId('linkPageField').hidden = pageList(state.doc).length < 2;
  const places = placeEntries(state.doc, page, href);
  if (href) places.unshift(['', 'Choose a section…']);
  byId('linkPlace').innerHTML = options(places, chosen);
}

function open(title, action) {
  byId('linkTitle').textContent = title;
  byId('linkApply').textContent = action;
  const dialog = byId('linkDialog');
  dialog.returnValue = '';
  dialog.showModal();
  byId('linkInput').focus();
}

/// Open the dialog to turn the selected words of a rich node into a link.
export function openLinkDialogToAdd(node, range) {
  adding = { node, range: range.cloneRange() };
  changing = null;
  // Typing on the canvas goes on after the dialog: its node must not end the edit when it loses the focus.
  if (state.inPlace?.node === node) state.inPlace.keepOnBlur = true;
  byId('linkInput').value = '';
  fillLists(linkPlace(state.doc, state.pageId, '').page, '', '');
  open('Add a link', 'Add Link');
}

/// Open the dialog to change where the index-th link of a text element goes.
export function openLinkDialogToChange(id, index) {
  const link = textLinkAt(state.doc, id, index);
  if (!link) return;
  changing = { id, index };
  adding = null;
  const internal = /^(page:|#)/i.test(link.href.trim());
  const place = linkPlace(state.doc, state.pageId, internal ? link.href : '');
  byId('linkInput').value = internal ? '' : link.href;
  const missing = place.pageMissing || place.sectionMissing;
  fillLists(place.page, internal ? link.href : '', internal && !missing ? link.href.trim() : '');
  open('Change the link', 'Save Link');
}

// The value of the dialog: the chosen place as it stands, or the typed words made into an address.
function chosenValue() {
  const place = byId('linkPlace').value;
  if (place) return place;
  const typed = byId('linkInput').value.trim();
  if (!typed) return '';
  return /^(https?:\/\/|mailto:|tel:|#|\/)/i.test(typed) ? typed : 'https://' + typed;
}

function addLink(value) {
  const { node, range } = adding;
  if (!value || !node.isConnected) return;
  node.focus();
  const links = wrapRangeInLinks(node, range, value);
  if (links.length) {
    const selection = window.getSelection();
    const made = document.createRange();
    made.setStartBefore(links[0]);
    made.setEndAfter(links[links.length - 1]);
    selection.removeAllRanges();
    selection.addRange(made);
    adding = null;
  }
  storeFromRichNode();
}

function apply() {
  const value = chosenValue();
  byId('linkDialog').close('apply');
  if (changing) {
    if (value) changeTextLink(changing.id, changing.index, value);
  } else if (adding) addLink(value);
}

// Whenever the dialog closes: change mode ends, and a remembered node gets the focus and its selection back.
function closed() {
  changing = null;
  if (state.inPlace) state.inPlace.keepOnBlur = false;
  if (!adding) return;
  const { node, range } = adding;
  adding = null;
  if (!node.isConnected) return;
  node.focus();
  if (node.contains(range.commonAncestorContainer)) {
    const selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
  }
  richNodeChanged();
}

/// Wire the dialog's lists, field and buttons once.
export function setUpLinkDialog() {
  byId('linkPage').addEventListener('change', () => {
    const page = pageList(state.doc).find((candidate) => candidate.id === byId('linkPage').value);
    if (!page) return;
    fillLists(page, 'page:' + page.id, 'page:' + page.id);
    byId('linkInput').value = '';
  });
  byId('linkPlace').addEventListener('change', () => {
    byId('linkInput').value = '';
  });
  byId('linkInput').addEventListener('input', () => {
    if (byId('linkInput').value.trim()) byId('linkPlace').value = '';
  });
  byId('linkApply').addEventListener('click', (event) => {
    event.preventDefault();
    apply();
  });
  byId('linkCancel').addEventListener('click', () => {
    adding = null;
    changing = null;
  });
  byId('linkDialog').addEventListener('close', closed);
}
