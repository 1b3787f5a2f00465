// The website's social addresses and the icons at the bottom of every page: one setting for the
// whole site, edited in the bottom icons' panel and in the social icons element's group.
import { readColour } from '../../../../document/colour.js';
import { siteSettings, socialBottom } from '../../../../document/settings.js';
import { settingsToChange, visitElements } from '../../../../document/tree.js';
import { isNonBlank, isPlainObject, objectOrEmpty } from '../../../../document/values.js';
import { edit, editInStep } from '../../../edit.js';
import { state } from '../../../state.js';
import { NETWORKS, socialAddress } from '../../../../render/social.js';
import { NEAR_BLACK } from '../../../../document/looks/colours.js';
import { chooserMarkup } from '../colour-chooser.js';
import { defineFields } from '../framework.js';
import { checkField, field, note, text } from '../markup.js';

/// Holds the note that ends the bottom icons' panel and the social group.
export const ONE_SETTING_NOTE = 'The addresses and the icons at the bottom are one setting for your whole website.';

const typedOf = (settings, key) => (typeof objectOrEmpty(settings.social)[key] === 'string' ? settings.social[key] : '');

/// Count the addresses that make a usable link.
export function addressCount(doc) {
  const settings = siteSettings(doc);
  return NETWORKS.filter((network) => socialAddress(network.key, typedOf(settings, network.key))).length;
}

/// Tell whether a social icons element stands anywhere on the website.
export function hasSocialElement(doc) {
  let found = false;
  visitElements(doc, (element) => { found ||= element.type === 'social'; });
  return found;
}

/// Give the note on the addresses: { text, warn }, warning when the icons show nowhere.
export function socialNote(doc) {
  const count = addressCount(doc);
  if (count === 0) return { text: 'Type your username, or paste the whole address. Empty boxes are ignored.', warn: false };
  if (socialBottom(siteSettings(doc)) || hasSocialElement(doc)) {
    return { text: `${count} ${count === 1 ? 'address' : 'addresses'} ready. Leave a box empty to hide that one.`, warn: false };
  }
  return {
    text: 'These icons are not on your website now. Tick the box below, or drag Social icons from the Elements list onto the page.',
    warn: true,
  };
}

/// Give the social group's summary: how many addresses, and whether the icons also show at the bottom.
export function socialSummary(doc) {
  const count = addressCount(doc);
  if (count === 0) return 'No addresses yet';
  return `${count} ${count === 1 ? 'address' : 'addresses'}${socialBottom(siteSettings(doc)) ? ', also at the bottom' : ''}`;
}

function addressRow(settings, network) {
  const typed = typedOf(settings, network.key);
  const name = text(network.name);
  return `<div class="socialRow${isNonBlank(typed) ? ' filled' : ''}" data-social-row="${network.key}">`
    + `<svg class="socialMark" viewBox="0 0 24 24" fill="currentColor" aria-hidden="true">${network.mark}</svg>`
    + `<input type="text" data-field="social" data-social="${network.key}" placeholder="${text(network.hint)}" title="${name}"`
    + ` aria-label="${name}" spellcheck="false" autocomplete="off" value="${text(typed)}"></div>`;
}

/// Build the addresses, their note, and the bottom icons' check box and colour.
export function socialFields(doc) {
  const settings = siteSettings(doc);
  const shown = socialNote(doc);
  const bottom = socialBottom(settings);
  const colour = readColour(settings.socialColor);
  return field('Your addresses', NETWORKS.map((network) => addressRow(settings, network)).join(''))
    + note(text(shown.text), { warn: shown.warn, attrs: 'data-social-note id="socialNote"' })
    + checkField('socialbottom', 'Show at the bottom of every page', bottom)
    + (bottom ? field('Icon color at the bottom', chooserMarkup('socialcolor', doc, colour, { startColour: colour || NEAR_BLACK })) : '');
}

// After typing: the row's mark, the note and the group summary follow, without a rebuild.
function refreshAfterTyping(control) {
  control.closest('.socialRow')?.classList.toggle('filled', isNonBlank(control.value));
  const root = control.closest('#propBody');
  const shown = socialNote(state.doc);
  const noteNode = root?.querySelector('[data-social-note]');
  if (noteNode) {
    noteNode.textContent = shown.text;
    noteNode.classList.toggle('warn', shown.warn);
  }
  const summary = root?.querySelector('[data-summary="social"]');
  if (summary) summary.textContent = socialSummary(state.doc);
}

defineFields({
  social: {
    input(control) {
      const key = control.dataset.social;
      if (!NETWORKS.some((network) => network.key === key)) return;
      editInStep((doc) => {
        const settings = settingsToChange(doc);
        if (!isPlainObject(settings.social)) settings.social = {};
        if ((settings.social[key] ?? '') === control.value) return false;
        if (control.value) settings.social[key] = control.value;
        else delete settings.social[key];
        return true;
      });
      refreshAfterTyping(control);
    },
  },
  socialbottom: {
    discrete: true,
    change(control) {
      edit((doc) => {
        const settings = settingsToChange(doc);
        if (socialBottom(settings) === control.checked) return false;
        settings.socialBottom = control.checked;
        return true;
      }, { stepAfter: true });
    },
  },
});
