// Small builders of the panel's markup. Every text from the document goes through escapeHtml here.
import { escapeHtml } from '../../../document/escape.js';

/// Build a field: a label over a control, as one "field" block.
export function field(label, control, extra = '') {
  return `<div class="field">${label ? `<label>${label}</label>` : ''}${control}${extra}</div>`;
}

/// Build a note under a field; `warn` draws it as a warning; `attrs` names it for live refreshes.
export function note(html, { warn = false, attrs = '' } = {}) {
  return `<div class="slotNote${warn ? ' warn' : ''}"${attrs ? ' ' + attrs : ''}>${html}</div>`;
}

/// Build a list of options from [value, label] pairs with the current value selected.
export function options(pairs, current, styleOf = () => '') {
  return pairs.map(([value, label]) => {
    const style = styleOf(value);
    return `<option value="${escapeHtml(value)}"${value === current ? ' selected' : ''}${style ? ` style="${escapeHtml(style)}"` : ''}>${escapeHtml(label)}</option>`;
  }).join('');
}

/// Build a select control for a `data-field` key from [value, label] pairs.
export function select(key, pairs, current, attrs = '') {
  return `<select data-field="${key}"${attrs ? ' ' + attrs : ''}>${options(pairs, current)}</select>`;
}

/// Build a single-line text field for a `data-field` key, holding `value`.
export function textInput(key, value, attrs = '') {
  return `<input type="text" data-field="${key}" value="${escapeHtml(value)}"${attrs ? ' ' + attrs : ''}>`;
}

/// Build a check box for a `data-field` key with its label beside it.
export function checkField(key, label, checked) {
  return `<div class="field check"><label><input type="checkbox" data-field="${key}"${checked ? ' checked' : ''}> ${label}</label></div>`;
}

/// Build a button that acts: `data-action` plus any further attributes.
export function actionButton(action, label, { cls = 'copyBtn', attrs = '' } = {}) {
  return `<button type="button" class="${cls}" data-action="${action}"${attrs ? ' ' + attrs : ''}>${label}</button>`;
}

/// Build a button that opens the file chooser for pictures, for a `data-field` key.
export function pictureChooser(key, label) {
  return `<label class="copyBtn fileBtn">${label}<input type="file" accept="image/*" data-field="${key}" class="visually-hidden"></label>`;
}

/// Build a small heading inside a panel.
export function heading(text) {
  return `<div class="linkHead">${text}</div>`;
}

/// Escape a value from the document for HTML text or attributes.
export { escapeHtml as text };
