// Links to other websites in the menu bar: up to four, each with its words, address and new-tab choice.
import { buildLink } from '../../../../document/links.js';
import { objectsOf } from '../../../../document/values.js';
import { edit, editInStep } from '../../../edit.js';
import { writableNav } from '../../../project/menu-ticks.js';
import { defineActions, defineFields } from '../framework.js';
import { actionButton, field, note, text, textInput } from '../markup.js';
import { editNav } from './nav.js';

// How many links to other websites the bar holds.
const EXTRA_LINK_LIMIT = 4;
// The example address shown in an empty address field.
const EXAMPLE_WEB_ADDRESS = 'www.yourbookings.com';

/// List the bar's links to other websites as the panel edits them: the stored plain objects, at most four.
export function extraLinkList(nav) {
  return objectsOf(nav.extraLinks).slice(0, EXTRA_LINK_LIMIT);
}

const typed = (value) => (typeof value === 'string' ? value : '');

function linkBlock(entry, index) {
  const i = `data-i="${index}"`;
  return `<div class="extraLink">`
    + field('Words in the bar', textInput('navxtext', typed(entry.text), `${i} placeholder="Words in the bar" aria-label="Words in the bar"`))
    + field('Web address', textInput('navxlink', typed(entry.link),
      `${i} placeholder="${EXAMPLE_WEB_ADDRESS}" inputmode="url" spellcheck="false" autocomplete="off"`))
    + `<div class="extraLinkTools"><label class="inlineCheck"><input type="checkbox" data-field="navxnewtab" ${i}${entry.newTab === true ? ' checked' : ''}>`
    + ' Open in a new tab</label>'
    + actionButton('nav-xremove', 'Remove', { cls: 'textLink', attrs: i }) + '</div></div>';
}

/// Build the "Links to other websites" block: one block per link, the add button or the limit note, the note.
export function extraLinksPart(nav) {
  const list = extraLinkList(nav);
  return field('Links to other websites', list.map(linkBlock).join(''))
    + (list.length < EXTRA_LINK_LIMIT
      ? actionButton('nav-xadd', 'Add a link to another website')
      : note('Four links of your own is the most the bar holds.'))
    + note(list.length > 0 ? 'They come after your pages and sections, in this order.'
      : 'A booking page, your shop or your Facebook page, beside your own pages.');
}

// Store a list of links to other websites; an empty list removes the key.
function storeList(nav, list) {
  if (list.length) nav.extraLinks = list;
  else delete nav.extraLinks;
}

// Write one entry of the list; nothing when the entry has gone.
function writeEntry(doc, control, write) {
  const entry = extraLinkList(writableNav(doc))[Number(control.dataset.i)];
  return entry ? write(entry) : false;
}

// A typed value of an entry, in the step the field's focus opened; the field keeps what was typed.
function typedEntry(key, stored) {
  return {
    input(control) {
      editInStep((doc) => writeEntry(doc, control, (entry) => {
        const value = stored(control.value);
        if (entry[key] === value) return false;
        entry[key] = value;
        return true;
      }));
    },
  };
}

defineFields({
  navxtext: typedEntry('text', (value) => value),
  navxlink: typedEntry('link', (value) => buildLink('web', value)),
  navxnewtab: {
    change(control) {
      edit((doc) => writeEntry(doc, control, (entry) => {
        if ((entry.newTab === true) === control.checked) return false;
        if (control.checked) entry.newTab = true;
        else delete entry.newTab;
        return true;
      }), { panel: false });
    },
  },
});

defineActions({
  'nav-xadd': () => {
    const added = editNav((nav) => {
      const list = extraLinkList(nav);
      if (list.length >= EXTRA_LINK_LIMIT) return false;
      storeList(nav, [...list, { text: '', link: '' }]);
      return list.length;
    });
    if (added !== false) document.querySelector(`#propBody [data-field="navxtext"][data-i="${added}"]`)?.focus();
  },
  'nav-xremove': (control) => editNav((nav) => {
    const list = extraLinkList(nav);
    const index = Number(control.dataset.i);
    if (!(index in list)) return false;
    storeList(nav, list.filter((_, n) => n !== index));
    return true;
  }),
});
