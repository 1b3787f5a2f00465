// "Words" of the text panel, as plain lines: each line break is a line of the stored rich text.
import { escapeHtml } from '../../../document/escape.js';
import { displayText } from '../../../document/richtext-lines.js';
import { plainRichText } from '../../../document/richtext-plain.js';
import { field, note, text } from '../markup.js';
import { defineElementFields, listWriter } from './target.js';

const asLines = (html) => plainRichText(html).split('<br>').map((line) => line
  .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&#39;/g, "'").replace(/&amp;/g, '&')).join('\n');

/// Build the "Words" field of a text: its words as lines, typed into a plain box.
export function wordsField(found) {
  return field('Words', `<textarea data-field="text" rows="4">${text(asLines(displayText(found.element)))}</textarea>`,
    note('Select some words, then use the buttons. You can also edit straight on the page.'));
}

defineElementFields('text', {
  text: listWriter('text', (props, value) => {
    const html = value.split(/\r?\n/).map(escapeHtml).join('<br>');
    if (props.text === html) return false;
    props.text = html;
    return true;
  }),
});
