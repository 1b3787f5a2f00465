// The panel's one set of listeners on its container, and the tables of what each control does.
// Controls are found by `data-field` (edits) and `data-action` (acts); both tables are filled
// by the panel modules, so a rebuilt body needs no re-wiring.
import { closeStep, openStep } from '../../edit.js';
import { dropSnapshot } from '../../project/history.js';
import { state, view } from '../../state.js';
import { openGroups } from './view-state.js';

// Keys whose controls take a snapshot of their own on each change, instead of the step their focus opens.
const DISCRETE = new Set([
  'bgtype', 'linkkind', 'navon', 'navsticky', 'navbg', 'navbtnon', 'headfont', 'bodyfont', 'font', 'navnamefont',
  'navlinkfont', 'navlogofile', 'navlogomode', 'navlogosize', 'faviconfile', 'sharemode', 'sharefile', 'textcolor',
  'wordcolor', 'ovcolor', 'linkpage', 'movetopage', 'sectype', 'iconcolor', 'socialcolor', 'socialbottom', 'btncolor',
  'btnfont', 'btnsize', 'btnoutline', 'btnowncolor', 'ownshape', 'ownfont', 'ownsize', 'ownoutline', 'linkcolor',
  'linkdark', 'linkline', 'linkowncolor', 'ownline', 'ownweight', 'navlinksize', 'navlinkline', 'navlinkcolor',
  'navnamesize', 'navnamebold', 'navnamecolor',
  // The page rows and menu ticks keep one step per page or tick; row alignment writes through its operation.
  'pagename', 'pageplace', 'pagedesc', 'menutick', 'rowalign',
]);

const fields = new Map();
const actions = new Map();
const clickAttributes = new Map();
let stepControl = null;

/// Add the `data-field` keys a panel module edits: { key: { input(control), change(control) } }.
export function defineFields(table) {
  for (const [key, handlers] of Object.entries(table)) fields.set(key, handlers);
}

/// Add the `data-action` names a panel module acts on: { name: (control, event) => … }.
export function defineActions(table) {
  for (const [name, handler] of Object.entries(table)) actions.set(name, handler);
}

/// Act on clicks of controls found by their own data attribute (swatches, tiles): handler(control, value).
export function defineClicks(attribute, handler) {
  clickAttributes.set(attribute, handler);
}

/// Tell whether a control takes its own snapshot on change rather than opening a step when focused.
export function isDiscrete(control) {
  return DISCRETE.has(control.dataset.field) || control.type === 'checkbox' || control.type === 'file';
}

function onFocusIn(event) {
  const control = event.target;
  if (!control.matches('input[data-field], select[data-field], textarea[data-field]') || isDiscrete(control)) return;
  if (state.openStep && stepControl === control) return;
  if (state.openStep) {
    // The step of another field or control ends here; one that changed nothing leaves no undo step behind.
    dropSnapshot();
    closeStep();
  }
  openStep();
  stepControl = control;
}

function onFocusOut(event) {
  if (event.target !== stepControl || !state.openStep) return;
  if (dropSnapshot()) {
    closeStep();
    stepControl = null;
  }
}

function onPointerDown(event) {
  // Rich text buttons and word colours keep the text selection of the rich text box alive.
  if (event.target.closest('[data-keeps-selection]')) event.preventDefault();
}

function onClick(event) {
  const head = event.target.closest('[data-group]');
  if (head) {
    toggleGroup(head.dataset.group);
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

function handlerOf(event) {
  const control = event.target.closest('[data-field]');
  return control ? { control, handlers: fields.get(control.dataset.field) } : null;
}

function onInput(event) {
  const found = handlerOf(event);
  if (found?.handlers?.input) found.handlers.input(found.control, event);
}

function onChange(event) {
  const found = handlerOf(event);
  if (found?.handlers?.change) found.handlers.change(found.control, event);
}

function toggleGroup(key) {
  openGroups[key] = !openGroups[key];
  view.rebuildPanel();
  if (openGroups[key]) document.querySelector(`#propBody [data-group-body="${key}"] [data-current-page]`)?.scrollIntoView({ block: 'nearest' });
}

/// Open a group of the website panel (as adding a page opens Pages); the caller rebuilds.
export function openGroup(key) {
  openGroups[key] = true;
}

/// Forget which field opened the step, as the body it lived in is replaced.
export function forgetStepControl() {
  stepControl = null;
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
