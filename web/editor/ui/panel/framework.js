// The panel's one set of listeners on its container, and the tables of what each control does.
// Controls are found by `data-field` (edits) and `data-action` (acts); both tables are filled
// by the panel modules, so a rebuilt body needs no re-wiring.
import { dropEmptyStep, handStepTo, openStepFor } from '../../edit.js';
import { view } from '../../state.js';
import { openGroups } from './view-state.js';

const fields = new Map();
// Keys that mean different things in different panels ("align", "padding"): handlers with the test of when they apply.
const scopedFields = new Map();
const actions = new Map();
const clickAttributes = new Map();

/// Add the `data-field` keys a panel module edits: { key: { input(control), change(control), discrete } }; with `applies`,
/// they serve only while applies() is true (the selected element's type), ahead of the keys defined without it.
/// A `discrete` field opens no step when focused: each change takes its own undo step (or one its operation names).
export function defineFields(table, applies = null) {
  for (const [key, handlers] of Object.entries(table)) {
    if (applies) scopedFields.set(key, [...(scopedFields.get(key) ?? []), { applies, handlers }]);
    else fields.set(key, handlers);
  }
}

/// Add the `data-action` names a panel module acts on: { name: (control, event) => … }.
export function defineActions(table) {
  for (const [name, handler] of Object.entries(table)) actions.set(name, handler);
}

/// Act on clicks of controls found by their own data attribute (swatches, tiles): handler(control, value).
export function defineClicks(attribute, handler) {
  clickAttributes.set(attribute, handler);
}

// Check boxes and file choosers change at once; other fields say so by being discrete.
function isDiscrete(control) {
  return handlersOf(control)?.discrete === true || control.type === 'checkbox' || control.type === 'file';
}

function onFocusIn(event) {
  const control = event.target;
  if (!control.matches('input[data-field], select[data-field], textarea[data-field]') || isDiscrete(control)) return;
  openStepFor(control);
}

function onFocusOut(event) {
  dropEmptyStep(event.target);
}

function onPointerDown(event) {
  // Rich text buttons and word colours keep the text selection of the rich text box alive.
  if (event.target.closest('[data-keeps-selection]')) event.preventDefault();
}

function onClick(event) {
  const head = event.target.closest('[data-group]');
  if (head) {
    // The head shows whether the group is open, also for a group that opened by itself.
    toggleGroup(head.dataset.group, head.getAttribute('aria-expanded') !== 'true');
    return;
  }
  const acting = event.target.closest('[data-action]');
  if (acting && !acting.disabled) {
    actions.get(acting.dataset.action)?.(acting, event);
    return;
  }
  for (const [attribute, handler] of clickAttributes) {
    const control = event.target.closest(`[${attribute}]`);
    if (control && !control.disabled) {
      handler(control, control.getAttribute(attribute));
      return;
    }
  }
}

function handlersOf(control) {
  const key = control.dataset.field;
  return scopedFields.get(key)?.find((entry) => entry.applies())?.handlers ?? fields.get(key);
}

function onInput(event) {
  const control = event.target.closest('[data-field]');
  if (control) handlersOf(control)?.input?.(control, event);
}

function onChange(event) {
  const control = event.target.closest('[data-field]');
  if (control) handlersOf(control)?.change?.(control, event);
}

function toggleGroup(key, open) {
  openGroups[key] = open;
  view.rebuildPanel();
  if (openGroups[key]) document.querySelector(`#propBody [data-group-body="${key}"] [data-current-page]`)?.scrollIntoView({ block: 'nearest' });
}

/// Open a group of the website panel (as adding a page opens Pages); the caller rebuilds.
export function openGroup(key) {
  openGroups[key] = true;
}

/// Give the open step to a control and focus it, so that typing there joins the change just made.
export function focusInStep(control) {
  handStepTo(control);
  control.focus();
  control.select?.();
}

/// Listen on the panel's container once: pointer down, click, focus in and out, input, change.
export function listenToPanel(body) {
  body.addEventListener('pointerdown', onPointerDown);
  body.addEventListener('click', onClick);
  body.addEventListener('focusin', onFocusIn);
  body.addEventListener('focusout', onFocusOut);
  body.addEventListener('input', onInput);
  body.addEventListener('change', onChange);
}
