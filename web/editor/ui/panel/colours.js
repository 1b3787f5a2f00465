// The Colors group: palette tiles, the accent colour field with its label, and the notes.
import { settingsToChange } from '../../../document/tree.js';
import { isHexColour, readColour } from '../../../document/colour.js';
import { siteSettings } from '../../../document/settings.js';
import { edit, editInStep } from '../../edit.js';
import { state, view } from '../../state.js';
import { readAccent } from '../../../document/looks/colours.js';
import { PALETTES, applyPalette, currentPalette } from '../../../document/looks/palettes.js';
import { defineClicks, defineFields } from './framework.js';
import { refreshSummaries } from './groups.js';
import { field, note, text } from './markup.js';

function paletteTile(palette, current) {
  const strip = [['wide', palette.main], ['', palette.alt], ['', palette.card], ['', palette.accent]]
    .map(([cls, colour]) => `<i class="${cls}" style="background:${text(colour)}"></i>`).join('');
  return `<button type="button" class="palTile" data-palette="${palette.id}" aria-pressed="${palette.id === current}" title="${text(palette.name)}">`
    + `<span class="palStrip">${strip}</span><span class="palName">${text(palette.name)}</span></button>`;
}

/// Name the accent field after what the accent still colours: buttons and links, one of them, or neither.
export function accentLabel(settings) {
  const ownButtons = readColour(settings.buttonColor) !== '';
  const ownLinks = readColour(settings.linkColor) !== '';
  if (!ownButtons && !ownLinks) return 'Button and link color';
  if (ownButtons && !ownLinks) return 'Link color';
  if (!ownButtons) return 'Button color';
  return 'Accent color';
}

function ownColoursNote(settings) {
  return (readColour(settings.buttonColor) ? 'Your buttons have a color of their own. Click any button to change it.'
    : 'To give your buttons a color of their own, click any button.')
    + (readColour(settings.linkColor) ? ' Links in text have a color of their own. Click a link in your text to change it.'
      : ' To change how links look, click a link in your text.');
}

/// Build the Colors group's body.
export function coloursGroupBody(doc) {
  const settings = siteSettings(doc);
  const current = currentPalette(doc);
  return `<div class="palTiles">${PALETTES.map((palette) => paletteTile(palette, current)).join('')}</div>`
    + note('One click colors the whole website: backgrounds, cards, buttons and links. Photos, and colors you picked for words, stay as they are. Undo takes it back.')
    + field(`<span data-accent-label>${accentLabel(settings)}</span>`,
      `<input type="color" class="colourInput" data-field="accent" value="${text(readAccent(settings))}">`)
    + note(ownColoursNote(settings));
}

// After a live accent change: the palette tiles' pressed state, the "Same as links" swatch, the summaries.
function refreshAfterAccent(root) {
  const current = currentPalette(state.doc);
  for (const tile of root.querySelectorAll('.palTile')) tile.setAttribute('aria-pressed', String(tile.dataset.palette === current));
  root.querySelector('[data-btncolor=""]')?.style.setProperty('--sw', readAccent(siteSettings(state.doc)));
  refreshSummaries(root, state.doc);
}

defineClicks('data-palette', (control, id) => {
  if (currentPalette(state.doc) === id) return;
  edit((doc) => {
    applyPalette(doc, id);
    return true;
  });
});

defineFields({
  accent: {
    input(control) {
      const value = control.value.toLowerCase();
      if (!isHexColour(value)) return;
      const changed = editInStep((doc) => {
        const settings = settingsToChange(doc);
        if (settings.accent === value) return false;
        settings.accent = value;
        return true;
      });
      if (changed !== false) refreshAfterAccent(control.closest('#propBody'));
    },
    change: () => view.rebuildPanel(),
  },
});
