// The menu bar's button: shown or not, its words, and where it goes.
import { isPlainObject } from '../../../../document/values.js';
import { editInStep } from '../../../edit.js';
import { writableNav } from '../../../project/menu-ticks.js';
import { defineFields } from '../framework.js';
import { linkFieldsMarkup } from '../link-fields.js';
import { checkField, field, note, text, textInput } from '../markup.js';
import { editNav } from './nav.js';

const BUTTON_DEFAULTS = { text: 'Call us', linkKind: 'phone', link: '' };

// The bar's button for a change: the stored one laid over the defaults, stored back.
function writableBarButton(nav) {
  nav.button = { ...BUTTON_DEFAULTS, ...(isPlainObject(nav.button) ? nav.button : {}) };
  return nav.button;
}

/// Build the button block of the menu bar panel: the tick, and while ticked its words and link fields.
export function barButtonPart(nav) {
  const button = isPlainObject(nav.button) ? nav.button : {};
  const shown = button.show === true;
  const tick = checkField('navbtnon', 'A button in the bar', shown);
  if (!shown) return tick + note('Call us, Book a table or a WhatsApp chat, one tap away on every page.');
  return tick
    + field('Button text', textInput('navbtntext', typeof button.text === 'string' ? button.text : '', 'placeholder="Call us"'))
    + linkFieldsMarkup(button, { button: true })
    + note(text('It stays in view while the bar does, and on a phone it sits beside Menu.'));
}

defineFields({
  navbtnon: {
    discrete: true,
    change(control) {
      editNav((nav) => {
        if ((isPlainObject(nav.button) && nav.button.show === true) === control.checked) return false;
        writableBarButton(nav).show = control.checked;
        return true;
      });
    },
  },
  navbtntext: {
    input(control) {
      editInStep((doc) => {
        const nav = writableNav(doc);
        if (isPlainObject(nav.button) && nav.button.text === control.value) return false;
        writableBarButton(nav).text = control.value;
        return true;
      });
    },
  },
});
