// The link panel, shown while a link in a text counts as selected: the link's words and where it
// goes, changing and removing it, its own look, and the look of every link in text on the website.
import { settingsToChange } from '../../../document/tree.js';
import { readColour } from '../../../document/colour.js';
import { siteSettings } from '../../../document/settings.js';
import { edit } from '../../edit.js';
import { state, view } from '../../state.js';
import { readAccent } from '../../../document/looks/colours.js';
import { UNDERLINE_MODES, readUnderline } from '../../../document/looks/links.js';
import { describeLink } from '../link-description.js';
import { openLinkDialogToChange } from '../link-dialog.js';
import { countingLink } from '../select.js';
import { removeTextLink, textLinkAt, writeOwnLook } from '../text-links.js';
import { chooserMarkup } from './colour-chooser.js';
import { defineColourTarget } from './colour-picking.js';
import { defineActions, defineFields } from './framework.js';
import { actionButton, field, heading, note, select, text } from './markup.js';

const UNDERLINES = UNDERLINE_MODES.map(({ id, name }) => [id, name]);
const PLAIN_LINK_NOTE = ' With no underline, a link stands out by its color alone, so pick one that differs clearly from your words.';
// The link whose own look block stays open while its look is still empty: "id:index", or null.
let ownOpen = null;

const linkKey = (link) => `${link.id}:${link.index}`;

function ownLookBlock(doc, link, look) {
  const empty = !look.color && !look.line && !look.weight;
  if (empty && ownOpen !== linkKey(link)) return `<div id="linkOwn">${actionButton('link-own-open', 'Give this link a look of its own')}</div>`;
  return `<div id="linkOwn">${heading('This link only')}`
    + note('<b>Same as other links</b> follows Every link on your website, below.', { attrs: 'class="linkOwnNote"' })
    + field('Color', chooserMarkup('linkowncolor', doc, look.color))
    + field('Underline', select('ownline', [['', 'Same as other links'], ...UNDERLINES], look.line))
    + field('Bold', select('ownweight', [['', 'Same as other links'], ['bold', 'Bold']], look.weight))
    + actionButton('link-own-clear', 'Match my other links')
    + '</div>';
}

function everyLinkBlock(doc) {
  const settings = siteSettings(doc);
  const line = readUnderline(settings.linkUnderline).id;
  return heading('Every link on your website')
    + field('Link color', chooserMarkup('linkcolor', doc, readColour(settings.linkColor)))
    + field('Link color on dark backgrounds', chooserMarkup('linkdark', doc, readColour(settings.linkColorDark)))
    + field('Underline', select('linkline', UNDERLINES, line),
      note('Every link in text on your website takes these.' + (line === 'never' || line === 'hover' ? PLAIN_LINK_NOTE : '')));
}

/// Build the link panel for the selected link (or the link style view, index -1).
export function linkPanel(doc) {
  const link = countingLink();
  if (!link) return '';
  const found = textLinkAt(doc, link.id, link.index);
  const top = found
    ? field('Words', `<div class="linkWords">${text(found.words)}</div>`)
      + field('Goes to', `<div class="linkWords">${text(describeLink(doc, state.pageId, found.href))}</div>`)
      + `<div class="twoBtns">${actionButton('link-change', 'Change where it goes')}${actionButton('link-remove', 'Remove the link')}</div>`
      + ownLookBlock(doc, link, found.look)
    : note('To change where a link goes, click it on the page.');
  return top + everyLinkBlock(doc) + actionButton('link-back', 'Back to the text', { cls: 'textLink' });
}

// A change of the selected link's own look: one step, the block kept open, the panel rebuilt.
function changeOwnLook(patch) {
  const link = countingLink();
  if (!link) return;
  edit((doc) => {
    const changed = writeOwnLook(doc, link.id, link.index, patch);
    if (changed) ownOpen = linkKey(link);
    return changed;
  });
}

defineActions({
  'link-change': () => {
    const link = countingLink();
    if (link) openLinkDialogToChange(link.id, link.index);
  },
  'link-remove': () => {
    const link = countingLink();
    if (link) removeTextLink(link.id, link.index);
  },
  'link-own-open': () => {
    const link = countingLink();
    if (!link) return;
    ownOpen = linkKey(link);
    view.rebuildPanel();
    document.querySelector('#linkOwn .sw')?.focus();
  },
  'link-own-clear': () => {
    const link = countingLink();
    if (!link) return;
    ownOpen = null;
    if (edit((doc) => writeOwnLook(doc, link.id, link.index, { color: '', line: '', weight: '' })) === false) view.rebuildPanel();
  },
  'link-back': () => {
    state.selectedLink = null;
    for (const node of document.querySelectorAll('#canvas [data-selected-link]')) node.removeAttribute('data-selected-link');
    view.rebuildPanel();
  },
});

defineFields({
  ownline: { discrete: true, change: (control) => changeOwnLook({ line: UNDERLINES.some(([id]) => id === control.value) ? control.value : '' }) },
  ownweight: { discrete: true, change: (control) => changeOwnLook({ weight: control.value === 'bold' ? 'bold' : '' }) },
  linkline: {
    discrete: true,
    change(control) {
      const line = readUnderline(control.value).id;
      edit((doc) => {
        const settings = settingsToChange(doc);
        if (readUnderline(settings.linkUnderline).id === line) return false;
        if (line === 'always') delete settings.linkUnderline;
        else settings.linkUnderline = line;
        return true;
      });
    },
  },
});

defineColourTarget('linkowncolor', {
  current() {
    const link = countingLink();
    return link ? textLinkAt(state.doc, link.id, link.index)?.look.color ?? null : null;
  },
  write(doc, value) {
    const link = countingLink();
    if (!link) return false;
    view.endInPlaceEdit();
    const changed = writeOwnLook(doc, link.id, link.index, { color: value === '' ? '' : readColour(value).slice(0, 7) });
    if (changed) ownOpen = linkKey(link);
    return changed;
  },
  start() {
    const link = countingLink();
    const look = link ? textLinkAt(state.doc, link.id, link.index)?.look : null;
    return look?.color || readColour(siteSettings(state.doc).linkColor) || readAccent(siteSettings(state.doc));
  },
});
