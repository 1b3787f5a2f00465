// The background chooser of sections (and of cards): type, colour, photo, overlay, strength and focal point.
// Its target is the selected section, or the selected card's props; the text tone follows unless set by hand.
import { defaultBackgroundType, readBackground, readOverlay, toneFollows } from '../../../document/background.js';
import { readColour } from '../../../document/colour.js';
import { dataUriBytes, sizeText } from '../../../document/picture-size.js';
import { isPlainObject } from '../../../document/values.js';
import { edit, editInStep } from '../../edit.js';
import { state } from '../../state.js';
import { PICTURE_NOTES, storeBackgroundPhoto, takeChosenFile } from '../../pictures/store.js';
import { backgroundHolder, chosenBackground } from '../../pictures/targets.js';
import { FOCAL_POINTS } from '../../../document/looks/pictures.js';
import { CARD_BACKGROUNDS, SECTION_BACKGROUNDS } from '../../../document/looks/sections.js';
import { chooserMarkup } from './colour-chooser.js';
import { defineColourTarget } from './colour-picking.js';
import { defineActions, defineFields } from './framework.js';
import { field, note, pictureChooser, select, text } from './markup.js';

/// Find what the chooser edits, to read: { holder, card } with holder the section or the card's props; null when gone.
export function backgroundTarget(doc = state.doc) {
  const named = chosenBackground();
  return named && backgroundHolder(doc, named);
}

// Change a named background in place with `change(background, card)`; the tone follows.
function writeBackground(doc, named, change) {
  const target = named && backgroundHolder(doc, named, true);
  if (!target) return false;
  const { holder, card } = target;
  if (!isPlainObject(holder.background)) holder.background = { type: defaultBackgroundType(card), value: '#ffffff' };
  if (change(holder.background, card) === false) return false;
  toneFollows(holder, card);
  return true;
}

// Change the background the panel shows through `how` (edit, or editInStep for a slider).
function editBackground(change, how = edit) {
  const named = chosenBackground();
  return how((doc) => writeBackground(doc, named, change));
}

/// Set the text tone by hand ("light", else dark) on a section or a card's props; false when it is so already.
export function chooseTone(holder, value) {
  const tone = value === 'light' ? 'light' : 'dark';
  if ((holder.textTone === 'light' ? 'light' : 'dark') === tone && holder.toneManual === true) return false;
  if (tone === 'light') holder.textTone = 'light';
  else delete holder.textTone;
  holder.toneManual = true;
  return true;
}

/// Name a focal point as the grid shows it: "Middle", else "Top left", "Middle right" and so on.
export function focalLabel(spot) {
  const [across, down] = spot.split(' ').map((word) => (word === 'center' ? 'middle' : word));
  if (across === 'middle' && down === 'middle') return 'Middle';
  return `${down[0].toUpperCase()}${down.slice(1)} ${across}`;
}

/// Build a 3 by 3 grid of the focal points for an action, pressed on `current`: over a photo (its address), or plain with dots.
export function focalGridMarkup(action, current, photo = '') {
  const spots = FOCAL_POINTS.map((spot) => {
    const label = focalLabel(spot);
    return `<button type="button" data-action="${action}" data-spot="${spot}" aria-pressed="${spot === current}" title="${label}" aria-label="${label}"></button>`;
  }).join('');
  return photo ? `<div class="focalGrid"><img alt="" src="${text(photo)}">${spots}</div>` : `<div class="focalGrid plain">${spots}</div>`;
}

function focalGrid(bg) {
  return field('Which part of the photo matters', focalGridMarkup('focal', bg.focal, bg.image),
    note('On a phone the sides of a wide photo get trimmed. Pick the part that has to stay in view.'));
}

function photoPart(doc, bg, card) {
  const photoNote = bg.image ? `Photo in place, ${sizeText(dataUriBytes(bg.image))}.` : `Choose a photo for this ${card ? 'card' : 'section'}.`;
  const overlayNote = readColour(bg.overlay.color)
    ? 'This color tints the photo. The strength below says how much of it shows.'
    : 'Darken with light text is the usual choice. Lighten suits a dark photo with dark text. Any other color tints the photo instead.';
  return field('Photo', pictureChooser('bgfile', bg.image ? 'Change the photo' : 'Choose a photo'),
    note(photoNote, { attrs: PICTURE_NOTES.background }))
    + (bg.image ? focalGrid(bg) : '')
    + field('Overlay', chooserMarkup('ovcolor', doc, bg.overlay.color, { startColour: readColour(bg.overlay.color) || '#1f4e79' }), note(overlayNote))
    + field(`Overlay strength <span class="ovPct">${bg.overlay.strength}%</span>`,
      `<input type="range" data-field="ovstrength" min="0" max="100" step="5" value="${bg.overlay.strength}">`);
}

/// Build the background chooser for a section or a card's props.
export function backgroundChooser(doc, holder, card) {
  const bg = readBackground(holder.background, defaultBackgroundType(card));
  const types = (card ? CARD_BACKGROUNDS : SECTION_BACKGROUNDS).map(({ id, name }) => [id, name]);
  const typeField = field('Background', select('bgtype', types, bg.type));
  if (bg.type === 'image') return typeField + photoPart(doc, bg, card);
  if (bg.type === 'color') return typeField + field('Background color', chooserMarkup('bgcolor', doc, bg.value, { startColour: bg.value }));
  return typeField;
}

// While the panel stays, its "Text color" list shows the tone the background gave, and the slider's label its strength.
function refreshBackgroundNotes(root) {
  const target = backgroundTarget();
  if (!target || !root) return;
  const list = root.querySelector('[data-field="texttone"]');
  if (list) list.value = target.holder.textTone === 'light' ? 'light' : 'dark';
  const pct = root.querySelector('.ovPct');
  if (pct) pct.textContent = `${readOverlay(target.holder.background?.overlay).strength}%`;
}

defineColourTarget('bgcolor', {
  current: () => {
    const target = backgroundTarget();
    if (!target) return null;
    const bg = readBackground(target.holder.background, defaultBackgroundType(target.card));
    return bg.type === 'color' ? bg.value.toLowerCase() : '';
  },
  write: (doc, value) => writeBackground(doc, chosenBackground(), (background) => {
    const colour = readColour(value);
    if (!colour || (background.type === 'color' && String(background.value).toLowerCase() === colour)) return false;
    background.type = 'color';
    background.value = colour;
    return true;
  }),
  start: () => readBackground(backgroundTarget()?.holder.background).value,
  live: () => refreshBackgroundNotes(document.getElementById('propBody')),
});

defineColourTarget('ovcolor', {
  current: () => {
    const target = backgroundTarget();
    return target ? readOverlay(target.holder.background?.overlay).color : null;
  },
  write: (doc, value) => writeBackground(doc, chosenBackground(), (background) => {
    const colour = value === 'dark' || value === 'light' ? value : readColour(value);
    if (!colour || readOverlay(background.overlay).color === colour) return false;
    background.overlay = { color: 'dark', strength: 45, ...(isPlainObject(background.overlay) ? background.overlay : {}) };
    background.overlay.color = colour;
    return true;
  }),
  start: () => readColour(readOverlay(backgroundTarget()?.holder.background?.overlay).color) || '#1f4e79',
  live: () => refreshBackgroundNotes(document.getElementById('propBody')),
});

defineFields({
  bgfile: { change: (control) => takeChosenFile(control, storeBackgroundPhoto) },
  bgtype: {
    discrete: true,
    change(control) {
      editBackground((background, card) => {
        const types = card ? CARD_BACKGROUNDS : SECTION_BACKGROUNDS;
        const type = types.some((row) => row.id === control.value) ? control.value : types[0].id;
        if (readBackground(background, defaultBackgroundType(card)).type === type) return false;
        background.type = type;
        if (typeof background.value !== 'string') background.value = '#ffffff';
        return true;
      });
    },
  },
  ovstrength: {
    input(control) {
      const strength = Math.round(Number(control.value));
      if (!Number.isFinite(strength)) return;
      editBackground((background) => {
        const overlay = readOverlay(background.overlay);
        if (overlay.strength === strength && isPlainObject(background.overlay)) return false;
        background.overlay = { ...overlay, ...(isPlainObject(background.overlay) ? background.overlay : {}), strength };
        return true;
      }, editInStep);
      refreshBackgroundNotes(control.closest('#propBody'));
    },
  },
});

defineActions({
  focal: (control) => {
    const spot = control.dataset.spot;
    if (!FOCAL_POINTS.includes(spot)) return;
    editBackground((background) => {
      if (readBackground(background).focal === spot) return false;
      if (spot === 'center center') delete background.focal;
      else background.focal = spot;
      return true;
    });
  },
});
