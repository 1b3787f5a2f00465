// "Every button on your website": the site's button shape, colour, font, size and outline.
import { readColour } from '../../../../document/colour.js';
import { siteSettings } from '../../../../document/settings.js';
import { buttonItems, settingsToChange } from '../../../../document/tree.js';
import { edit } from '../../../edit.js';
import { state } from '../../../state.js';
import { FONTS, fontById } from '../../../../document/looks/font-list.js';
import { buttonFont, siteFonts } from '../../../../document/looks/font-settings.js';
import { fontStack } from '../../../../render/fonts/stack.js';
import {
  BUTTON_OUTLINES, BUTTON_SHAPES, BUTTON_SIZES, readButtonLook, readButtonOutline, readButtonShape, readButtonSize,
} from '../../../../document/looks/buttons.js';
import { buttonColor, buttonInk } from '../../../../document/looks/colours.js';
import { chooserMarkup } from '../colour-chooser.js';
import { fontChoices, fontSelect } from '../fonts.js';
import { defineClicks, defineFields } from '../framework.js';
import { field, heading, note, select, text } from '../markup.js';
import { storeChoice } from './target.js';

const pairsOf = (table) => table.map(({ id, name }) => [id, name]);
function shapeTile(shape, settings, current) {
  const look = `background:${buttonColor(settings)};color:${buttonInk(settings)};border-radius:${shape.demoRadius};font-family:${fontStack(buttonFont(settings))}`;
  return `<button type="button" class="shapeTile btnShapeTile" data-btnshape="${shape.id}" aria-pressed="${shape.id === current}" title="${shape.name}">`
    + `<span class="btnDemo" style="${text(look)}">Book</span><span class="shapeName">${shape.name}</span></button>`;
}

/// Build the block of the site's button settings, shown under every button panel.
export function everyButtonMarkup(doc) {
  const settings = siteSettings(doc);
  const ownLooks = buttonItems(doc).some((item) => readButtonLook(item) !== null);
  const colourNote = readColour(settings.buttonColor)
    ? 'Every button on your website takes this color. Links in text keep their own, under Colors.'
    : 'Buttons are the same color as links. Pick a color here to give them one of their own.';
  const bodyFont = siteFonts(settings).body;
  const fontPairs = [['', `Site font (${fontById(bodyFont).name})`], ...fontChoices(FONTS, false)];
  const shape = readButtonShape(settings.buttonShape).id;
  return `<div id="btnShared">${heading('Every button on your website')}`
    + note(`These change all your buttons at once.${ownLooks ? ' A button with a look of its own keeps it.' : ''}`)
    + field('Shape', `<div class="shapeTiles three">${BUTTON_SHAPES.map((row) => shapeTile(row, settings, shape)).join('')}</div>`)
    + field('Button color', chooserMarkup('btncolor', doc, readColour(settings.buttonColor), { startColour: buttonColor(settings) }), note(colourNote))
    + field('Button font', fontSelect('btnfont', fontPairs, fontById(settings.buttonFont) ? settings.buttonFont : '', buttonFont(settings),
      (id) => id || bodyFont))
    + field('Text size', select('btnsize', pairsOf(BUTTON_SIZES), readButtonSize(settings.buttonSize).id))
    + field('Outline thickness', select('btnoutline', pairsOf(BUTTON_OUTLINES), readButtonOutline(settings.buttonOutline).id))
    + note('Every button on your website takes these. The thickness is for Outline buttons, whose color shows in their edge.')
    + '</div>';
}

// Write the font, size and outline the three lists show now; nothing when they are what the site has.
function writeButtonText(root) {
  const value = (key) => root.querySelector(`[data-field="${key}"]`)?.value ?? '';
  const font = fontById(value('btnfont')) ? value('btnfont') : '';
  const size = readButtonSize(value('btnsize')).id;
  const outline = readButtonOutline(value('btnoutline')).id;
  edit((doc) => {
    const settings = settingsToChange(doc);
    const changed = [
      storeChoice(settings, 'buttonFont', font, ''),
      storeChoice(settings, 'buttonSize', size, 'normal'),
      storeChoice(settings, 'buttonOutline', outline, 'medium'),
    ];
    return changed.some(Boolean);
  });
}

const onChange = { discrete: true, change: (control) => writeButtonText(control.closest('#btnShared')) };
defineFields({ btnfont: onChange, btnsize: onChange, btnoutline: onChange });

defineClicks('data-btnshape', (control, shape) => {
  if (!BUTTON_SHAPES.some((row) => row.id === shape) || readButtonShape(siteSettings(state.doc).buttonShape).id === shape) return;
  edit((doc) => storeChoice(settingsToChange(doc), 'buttonShape', shape, 'rounded'));
});
