// How every colour chooser behaves: swatch clicks as single steps, the custom swatch opening the
// picker, live writes while the picker is open, and a rebuild when it closes; a colour picked from
// the screen with the host's pipette is one step as a swatch is. What a chooser
// writes is given by the panel module that shows it, through defineColourTarget.
import { normaliseColour } from '../../../document/colour.js';
import { edit, editInStep, openStepFor } from '../../edit.js';
import { view } from '../../state.js';
import { message } from '../message.js';
import { chooserOf } from './colour-chooser.js';
import { defineClicks, defineFields } from './framework.js';
import { customColourFamilies } from './view-state.js';

const targets = new Map();

/// Say what a chooser kind edits: { current() → value or null when the target is gone, write(doc, value) → false when
/// nothing changed, start() → picker start colour, live() → called after each live write (optional),
/// picked(colour) → applies a colour from the screen where a swatch's write does not (optional) }.
export function defineColourTarget(kind, target) {
  chooserOf(kind);
  targets.set(kind, target);
  defineClicks(`data-${kind}`, (control, value) => pickSwatch(kind, value));
  // A hidden colour input is opened by the custom swatch, whose first live colour starts a step of its own;
  // a visible one is a field like any other, whose focus opens the step.
  defineFields({ [kind]: { discrete: !chooserOf(kind).visible, input: (control) => liveInput(kind, control), change: () => pickerClosed(kind) } });
}

function pickSwatch(kind, value) {
  const target = targets.get(kind);
  const current = target.current();
  if (current === null || current === value) return;
  edit((doc) => target.write(doc, value));
}

// Ask the host's pipette for a colour; nothing picked (Escape, a right click) changes nothing.
async function pickFromScreen(kind) {
  const target = targets.get(kind);
  if (!target || target.current() === null) return;
  let colour;
  try {
    colour = await window.LoomwellHost.pickColour();
  } catch (error) {
    // The host rejects with its own sentence ("No screen found.").
    message("The color couldn't be picked", typeof error === 'string' ? error : String(error?.message ?? error));
    return;
  }
  if (!colour) return;
  if (target.picked) target.picked(colour);
  else pickSwatch(kind, colour);
}

function openCustom(control) {
  const kind = control.dataset.customColour;
  const target = targets.get(kind);
  const input = control.closest('#propBody').querySelector(`[data-colour-input="${kind}"]`);
  if (!target || !input || target.current() === null) return;
  const { family, visible } = chooserOf(kind);
  if (family) customColourFamilies.add(family);
  input.value = target.start();
  if (visible) input.focus();
  try {
    input.showPicker();
  } catch {
    input.click();
  }
}

function liveInput(kind, input) {
  const target = targets.get(kind);
  const colour = normaliseColour(input.value).slice(0, 7);
  if (!target || !colour || target.current() === null) return;
  const { family } = chooserOf(kind);
  if (family && customColourFamilies.has(family)) {
    // The first live colour of a freshly opened picker starts a step of its own.
    customColourFamilies.delete(family);
    openStepFor(input);
  }
  const changed = editInStep((doc) => target.write(doc, colour));
  if (changed === false) return;
  showCustomPressed(input.closest('#propBody'), kind, colour);
  target.live?.(colour);
}

function pickerClosed(kind) {
  const { family } = chooserOf(kind);
  if (family) customColourFamilies.delete(family);
  view.rebuildPanel();
}

// Show a live colour in a chooser without a rebuild: its swatch pressed, or else the custom swatch showing it.
function showCustomPressed(root, kind, colour) {
  const row = root?.querySelector(`[data-chooser="${kind}"]`);
  if (!row) return;
  let listed = false;
  for (const swatch of row.querySelectorAll(`[data-${kind}]`)) {
    const pressed = swatch.getAttribute(`data-${kind}`) === colour;
    listed ||= pressed;
    swatch.setAttribute('aria-pressed', String(pressed));
  }
  const custom = row.querySelector('.sw-custom');
  custom.setAttribute('aria-pressed', String(!listed));
  custom.classList.toggle('chosen', !listed);
  custom.style.setProperty('--sw', colour);
}

defineClicks('data-custom-colour', (control) => openCustom(control));
defineClicks('data-pick-colour', (control, kind) => pickFromScreen(kind));
