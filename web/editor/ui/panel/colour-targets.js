// What the site-wide and element colour choosers write: a settings key or the selected element's colour.
import { settingsToChange } from '../../../document/tree.js';
import { readColour } from '../../../document/colour.js';
import { isPlainObject } from '../../../document/values.js';
import { buttonColor, readAccent, NEAR_BLACK } from '../../../document/looks/colours.js';
import { state } from '../../state.js';
import { selectedElement } from '../select.js';
import { defineColourTarget } from './colour-picking.js';

/// Write a colour into an object's key: an empty value removes it; false when nothing changes.
export function writeColourKey(holder, key, value) {
  const colour = value === '' ? '' : readColour(value);
  if (value !== '' && !colour) return false;
  if ((readColour(holder[key]) || '') === colour) return false;
  if (colour) holder[key] = colour;
  else delete holder[key];
  return true;
}

function settingsColour(key, start) {
  return {
    current: () => readColour(state.doc.site?.settings?.[key]) || '',
    write: (doc, value) => writeColourKey(settingsToChange(doc), key, value),
    start: () => readColour(state.doc.site?.settings?.[key]) || start(state.doc.site?.settings ?? {}),
  };
}

function elementColour(type) {
  const props = () => {
    const element = selectedElement()?.element;
    return element?.type === type && isPlainObject(element.props) ? element.props : null;
  };
  return {
    current: () => (props() ? readColour(props().color) || '' : null),
    write: (doc, value) => (props() ? writeColourKey(props(), 'color', value) : false),
    start: () => (props() && readColour(props().color)) || NEAR_BLACK,
  };
}

defineColourTarget('btncolor', settingsColour('buttonColor', (settings) => buttonColor(settings)));
defineColourTarget('linkcolor', settingsColour('linkColor', (settings) => readAccent(settings)));
defineColourTarget('linkdark', settingsColour('linkColorDark', () => '#ffffff'));
defineColourTarget('socialcolor', settingsColour('socialColor', () => NEAR_BLACK));
defineColourTarget('textcolor', elementColour('text'));
defineColourTarget('iconcolor', elementColour('social'));
