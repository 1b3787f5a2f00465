// Storing a chosen picture file: prepare it, then write it where it belongs as an undo step,
// with the entry's note telling the person how it went. The panels and the canvas call these.
import { settingsToChange } from '../../document/tree.js';
import { readOverlay, toneFollows } from '../../document/background.js';
import { isPlainObject } from '../../document/values.js';
import { isSampleDescription } from '../../document/templates/samples.js';
import { editArriving } from '../edit.js';
import { state } from '../state.js';
import { BACKGROUND_PHOTO, ELEMENT_PHOTO } from './budgets.js';
import { NOT_A_PICTURE, OPTIMISING, PREPARING, intakeNote } from './intake-note.js';
import { preparePhoto, prepareLogo, prepareSharePicture, prepareTabIcon } from './prepare.js';
import { backgroundHolder, chosenBackground, elementById, hasPhoto, panelShows } from './targets.js';

/// Holds the attribute that marks each entry's note in the panel (give the note element this attribute).
export const PICTURE_NOTES = {
  image: 'data-img-note',
  background: 'data-bg-note',
  logo: 'data-nav-logo-note',
  share: 'data-share-note',
  icon: 'data-fav-note',
};

// The latest request per target: a result that a later choice for the same target overtook is dropped.
const latest = new Map();

function writeNote(kind, text) {
  const note = document.querySelector(`#propBody [${PICTURE_NOTES[kind]}]`);
  if (note) note.textContent = text;
}

// Prepare a file for one target and store it with `store(result)` (false when the target is gone);
// the note shows progress and failure while `shown()` says the panel shows the target. A picture
// chosen for one document never lands in another opened meanwhile, even where its target exists.
async function intake(key, kind, { file, prepare, progress, shown, store, reportResult }) {
  const request = (latest.get(key) ?? 0) + 1;
  const opened = state.opened;
  latest.set(key, request);
  if (shown()) writeNote(kind, progress);
  const result = await prepare(file);
  if (latest.get(key) !== request || state.opened !== opened) return false;
  if (result.failure) {
    if (shown()) writeNote(kind, NOT_A_PICTURE);
    return false;
  }
  if (store(result) === false) return false;
  if (reportResult && shown()) writeNote(kind, intakeNote(result));
  return true;
}

/// Store a picture file as the `src` of the image element with this id (element budget). A second
/// picture for the selected element joins the open step; a template sample's description goes
/// with the sample photo, as it would describe the wrong picture. Resolves to true when it was stored.
export function storeElementPicture(id, file) {
  if (elementById(state.doc, id)?.type !== 'image') return Promise.resolve(false);
  const shown = () => panelShows('element', id);
  return intake(`element ${id}`, 'image', {
    file,
    prepare: (chosen) => preparePhoto(chosen, ELEMENT_PHOTO),
    progress: OPTIMISING,
    shown,
    reportResult: true,
    store: ({ uri }) => editArriving((doc) => {
      const element = elementById(doc, id);
      if (element?.type !== 'image') return false;
      if (!isPlainObject(element.props)) element.props = {};
      element.props.src = uri;
      if (isSampleDescription(element.props.alt)) delete element.props.alt;
      return true;
    }, { join: shown(), stepAfter: shown() }),
  });
}

/// Store a photo file as the background of the selected section or card (background budget);
/// the text tone follows when it had no photo before. Resolves to true when it was stored.
export function storeBackgroundPhoto(file) {
  const target = chosenBackground();
  if (!target) return Promise.resolve(false);
  const shown = () => {
    const now = chosenBackground();
    return Boolean(now) && now.section === target.section && now.card === target.card;
  };
  return intake(`background ${target.section ?? target.card}`, 'background', {
    file,
    prepare: (chosen) => preparePhoto(chosen, BACKGROUND_PHOTO),
    progress: OPTIMISING,
    shown,
    reportResult: true,
    store: ({ uri }) => editArriving((doc) => {
      const found = backgroundHolder(doc, target, true);
      if (!found) return false;
      const { holder, card } = found;
      const hadPhoto = hasPhoto(holder);
      const old = isPlainObject(holder.background) ? holder.background : {};
      holder.background = {
        type: 'image',
        value: typeof old.value === 'string' ? old.value : '#ffffff',
        image: uri,
        overlay: isPlainObject(old.overlay) ? readOverlay(old.overlay) : { color: 'dark', strength: 45 },
        ...(typeof old.focal === 'string' ? { focal: old.focal } : {}),
      };
      if (!hadPhoto) toneFollows(holder, card);
      return true;
    }, { join: true, stepAfter: true }),
  });
}

/// Store a picture file as the menu bar's logo (`nav.logo`). Resolves to true when it was stored.
export function storeLogo(file) {
  return intake('logo', 'logo', {
    file,
    prepare: prepareLogo,
    progress: PREPARING,
    shown: () => panelShows('menu'),
    reportResult: true,
    store: ({ uri }) => editArriving((doc) => {
      const settings = settingsToChange(doc);
      if (!isPlainObject(settings.nav)) settings.nav = {};
      settings.nav.logo = uri;
      return true;
    }),
  });
}

/// Store a picture file as the site's own share picture (`shareImage`, `shareMode` "own").
/// Resolves to true when it was stored.
export function storeSharePicture(file) {
  return intake('share', 'share', {
    file,
    prepare: prepareSharePicture,
    progress: PREPARING,
    shown: () => panelShows(null),
    store: ({ uri }) => editArriving((doc) => {
      const settings = settingsToChange(doc);
      settings.shareImage = uri;
      settings.shareMode = 'own';
      return true;
    }, { redraw: false }),
  });
}

/// Store a picture file as the site's tab icon (`favicon`); a step is left open after it.
/// Resolves to true when it was stored.
export function storeTabIcon(file) {
  return intake('icon', 'icon', {
    file,
    prepare: prepareTabIcon,
    progress: PREPARING,
    shown: () => panelShows(null),
    store: ({ uri }) => editArriving((doc) => {
      settingsToChange(doc).favicon = uri;
      return true;
    }, { stepAfter: true, redraw: false }),
  });
}

/// Hand the first file a file input holds to `store` (one of the above), clearing the input so
/// that choosing the same file again counts too. Resolves to what `store` resolved to, or false.
export async function takeChosenFile(input, store) {
  const file = input.files?.[0];
  input.value = '';
  return file ? store(file) : false;
}
