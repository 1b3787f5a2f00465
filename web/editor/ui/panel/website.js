// The Website group: name, description, language, tab icon, the share card and the address.
import { readPicture, readRasterPicture } from '../../../document/pictures.js';
import { siteSettings } from '../../../document/settings.js';
import { pageList, settingsToChange } from '../../../document/tree.js';
import { edit, editInStep } from '../../edit.js';
import { state } from '../../state.js';
import { PICTURE_NOTES, storeSharePicture, storeTabIcon, takeChosenFile } from '../../pictures/store.js';
import { searchEngineSummary } from '../../../render/head/panel-notes.js';
import { LANGUAGES, readLanguage } from '../../../document/looks/languages.js';
import { defineActions, defineFields } from './framework.js';
import { refreshSummaries } from './groups.js';
import { actionButton, field, heading, note, pictureChooser, select, text, textInput } from './markup.js';
import { refreshPageNotes } from './pages.js';
import { EXAMPLE_ADDRESS, addressNote, shareCardMarkup, shareNote } from './share-card.js';

const DESCRIPTION_LIMIT = 160;
const SHARE_MODES = [['auto', 'First photo on home page'], ['own', 'A picture of your own'], ['none', 'No picture']];

const typed = (value) => (typeof value === 'string' ? value : '');

function descriptionNote(doc) {
  const count = Array.from(typed(siteSettings(doc).description)).length;
  const where = pageList(doc).length > 1
    ? 'This is the grey line under your home page in Google results. Every other page has a description of its own, under Pages.'
    : 'This is the grey line under your name in Google results.';
  return `<span data-desc-count>${count}</span>/160 characters. ${where}`;
}

function tabIcon(settings) {
  const icon = readPicture(settings.favicon);
  const chooser = pictureChooser('faviconfile', icon ? 'Change the tab icon' : 'Choose a picture');
  if (!icon) return field('Tab icon', chooser, note('The small picture on the browser tab. A logo works well.', { attrs: PICTURE_NOTES.icon }));
  return field('Tab icon', chooser, note(`<img class="favIcon" alt="" src="${text(icon)}"> In place.`, { attrs: PICTURE_NOTES.icon })
    + actionButton('clear-favicon', 'Remove tab icon', { cls: 'copyBtn danger' }));
}

function sharePart(doc, settings) {
  const mode = settings.shareMode === 'own' || settings.shareMode === 'none' ? settings.shareMode : 'auto';
  const own = mode === 'own'
    ? field(readRasterPicture(settings.shareImage) ? 'Change the picture' : 'Your picture', pictureChooser('sharefile', 'Choose a picture'))
    : '';
  return heading('When someone shares your website')
    + note('Post your website\'s address on Facebook or WhatsApp, and this card appears under it. The title and line come from the name and description above.')
    + shareCardMarkup(doc)
    + field('Picture', select('sharemode', SHARE_MODES, mode))
    + own
    + note(text(shareNote(doc)), { attrs: PICTURE_NOTES.share });
}

/// Build the Website group's body.
export function websiteGroupBody(doc) {
  const settings = siteSettings(doc);
  const url = addressNote(doc);
  return field('Website name', textInput('sitename', typed(settings.siteName), 'placeholder="e.g. Café Luna"'),
    note('Shown on the browser tab and in Google results.'))
    + field('Short description', `<textarea data-field="sitedesc" rows="3" maxlength="${DESCRIPTION_LIMIT}" placeholder="One sentence about your business.">${text(typed(settings.description))}</textarea>`,
      note(descriptionNote(doc), { attrs: 'data-desc-note' }))
    + field('Language', select('sitelang', LANGUAGES.map(({ id, name }) => [id, name]), readLanguage(settings).id),
      note('The language your pages are written in. Screen readers and Google go by it, and so do the hyphens in justified text.'))
    + tabIcon(settings)
    + sharePart(doc, settings)
    + field("Your website's address", textInput('siteurl', typed(settings.siteUrl), `placeholder="e.g. ${EXAMPLE_ADDRESS}" spellcheck="false" autocomplete="off"`),
      note(text(url.text), { warn: url.warn, attrs: 'data-url-note' }))
    + heading('What Google reads about your business')
    + note(text(searchEngineSummary(doc)), { attrs: 'data-biz-note' });
}

/// Rewrite what the Website group's typing changes: card, counter, notes, summaries.
export function refreshWebsiteNotes(root, doc) {
  const card = root.querySelector('[data-share-card]');
  if (card) card.outerHTML = shareCardMarkup(doc);
  const url = addressNote(doc);
  const urlNote = root.querySelector('[data-url-note]');
  if (urlNote) {
    urlNote.textContent = url.text;
    urlNote.classList.toggle('warn', url.warn);
  }
  const biz = root.querySelector('[data-biz-note]');
  if (biz) biz.textContent = searchEngineSummary(doc);
  const desc = root.querySelector('[data-desc-note]');
  if (desc) desc.innerHTML = descriptionNote(doc);
  refreshPageNotes(root, doc);
  refreshSummaries(root, doc);
}

// A typed website setting, written as part of the step its field's focus opened.
function typedSetting(write) {
  return {
    input(control) {
      editInStep((doc) => write(settingsToChange(doc), control.value));
      refreshWebsiteNotes(control.closest('#propBody'), state.doc);
    },
  };
}

defineFields({
  sitename: typedSetting((settings, value) => {
    if (settings.siteName === value) return false;
    settings.siteName = value;
    return true;
  }),
  sitedesc: typedSetting((settings, value) => {
    const cut = Array.from(value).slice(0, DESCRIPTION_LIMIT).join('');
    if (settings.description === cut) return false;
    settings.description = cut;
    return true;
  }),
  siteurl: typedSetting((settings, value) => {
    const trimmed = value.trim();
    if ((settings.siteUrl ?? '') === trimmed) return false;
    if (trimmed) settings.siteUrl = trimmed;
    else delete settings.siteUrl;
    return true;
  }),
  sitelang: typedSetting((settings, value) => {
    if (!LANGUAGES.some((language) => language.id === value) || (settings.lang ?? 'en') === value) return false;
    if (value === 'en') delete settings.lang;
    else settings.lang = value;
    return true;
  }),
  faviconfile: { discrete: true, change: (control) => takeChosenFile(control, storeTabIcon) },
  sharefile: { discrete: true, change: (control) => takeChosenFile(control, storeSharePicture) },
  sharemode: {
    discrete: true,
    change(control) {
      edit((doc) => {
        const settings = settingsToChange(doc);
        const value = SHARE_MODES.some(([mode]) => mode === control.value) ? control.value : 'auto';
        if ((settings.shareMode ?? 'auto') === value) return false;
        if (value === 'auto') delete settings.shareMode;
        else settings.shareMode = value;
        return true;
      });
    },
  },
});

defineActions({
  'clear-favicon': () => edit((doc) => {
    const settings = settingsToChange(doc);
    if (!('favicon' in settings)) return false;
    delete settings.favicon;
    return true;
  }),
});
