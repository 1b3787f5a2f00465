// The text panel: words, style, alignment, colour, size, font, width, place in the row and link style.
import { textColour } from '../../../../document/elements.js';
import { displayText } from '../../../../document/richtext-lines.js';
import { sectionType } from '../../../../document/sections.js';
import { siteSettings } from '../../../../document/settings.js';
import { switchVariant } from '../../../../document/text-variant.js';
import { state, view } from '../../../state.js';
import { FONTS, fontById, isBodyFont } from '../../../../document/looks/font-list.js';
import { effectiveTextFont, siteFonts, textOwnFont, textRole } from '../../../../document/looks/font-settings.js';
import { fontHasItalic } from '../../../../render/fonts/stack.js';
import {
  TEXT_VARIANTS, TEXT_WIDTHS, alignsFor, readTextAlign, readTextSize, readTextWidth, readVariant, sizesFor,
} from '../../../../document/looks/text.js';
import { writeFontFaces } from '../../canvas-styles.js';
import { richBoxMarkup } from '../../rich-bar.js';
import { chooserMarkup } from '../colour-chooser.js';
import { fontChoices, fontSelect } from '../fonts.js';
import { defineActions } from '../framework.js';
import { actionButton, field, note, options, select, text } from '../markup.js';
import { copyAndDelete, placeField } from './tail.js';
import { defineElementFields, editElement, listWriter, propsOfType, storeChoice } from './target.js';

const pairsOf = (table) => table.map(({ id, name }) => [id, name]);
const JUSTIFY_NOTE = 'Justify lines up both edges and splits long words with hyphens, in your website\'s language. On a phone the words line up on the left, so no wide gaps open between them.';

/// Write the note under "Text size" for a variant.
export function textSizeNote(variant) {
  return variant === 'body' ? 'On a phone, Extra large comes a step closer to Large.'
    : 'On a phone, headings shrink to fit the screen, and Large and Extra large come close to Normal.';
}

/// Write the note under "Font" for a text's props, or "" when none applies.
export function textFontNote(props) {
  const stored = fontById(props.font);
  if (stored && textRole(props) === 'body' && !isBodyFont(stored.id)) return `${stored.name} is for headings only, so this body text uses the site font.`;
  const own = fontById(textOwnFont(props));
  return own && !fontHasItalic(own.id) ? `${own.name} has no italic, so slanted words stay upright.` : '';
}

function fontField(doc, props) {
  const role = textRole(props);
  const siteFont = siteFonts(siteSettings(doc))[role];
  const fonts = role === 'body' ? FONTS.filter((font) => isBodyFont(font.id)) : FONTS;
  const pairs = [['', `Site font (${fontById(siteFont).name})`], ...fontChoices(fonts)];
  const fontNote = textFontNote(props);
  return field('Font', fontSelect('font', pairs, textOwnFont(props), effectiveTextFont(props, siteSettings(doc)), (id) => id || siteFont),
    fontNote ? note(text(fontNote)) : '');
}

const colourNote = (props) => (textColour(props)
  ? 'This color stays whatever the background does. Automatic goes back to the section\'s dark or light text.'
  : 'Automatic uses the section\'s dark or light text.');

/// Build the text panel for the selected text.
export function textPanel(doc, found) {
  writeFontFaces();
  const props = found.element.props ?? {};
  const variant = readVariant(props).id;
  const align = readTextAlign(props).id;
  return field('Words', richBoxMarkup(doc, found.element), note('Select some words, then use the buttons. You can also edit straight on the page.'))
    + field('Style', select('variant', pairsOf(TEXT_VARIANTS), variant))
    + field('Alignment', select('align', pairsOf(alignsFor(variant)), align),
      note(JUSTIFY_NOTE, { attrs: `id="justifyNote"${align === 'justify' ? '' : ' hidden'}` }))
    + field('Color', chooserMarkup('textcolor', doc, textColour(props), { startColour: textColour(props) || '#2b2924' }), note(colourNote(props)))
    + field('Text size', select('textsize', pairsOf(sizesFor(variant)), readTextSize(props).id),
      note(textSizeNote(variant), { attrs: 'id="textSizeNote"' }))
    + `<div data-font-wrap>${fontField(doc, props)}</div>`
    + field('Text width', select('textwidth', pairsOf(TEXT_WIDTHS), readTextWidth(props).id),
      note('Narrow keeps a long paragraph easy to read. Photos and cards still use the whole row.'))
    + placeField(found)
    + actionButton('link-style', 'Link style…', { cls: 'textLink linkStyle' })
    + copyAndDelete(found);
}

// The note on justified text shows while the text is justified.
function showJustifyNote(root, props) {
  const justifyNote = root.querySelector('#justifyNote');
  if (justifyNote && props) justifyNote.hidden = readTextAlign(props).id !== 'justify';
}

// After a change of style, the lists and notes that depend on it follow without a rebuild.
function showVariant(root, props) {
  const variant = readVariant(props).id;
  const align = readTextAlign(props).id;
  const alignList = root.querySelector('[data-field="align"]');
  alignList.innerHTML = options(pairsOf(alignsFor(variant)), align);
  alignList.value = align;
  showJustifyNote(root, props);
  const sizeList = root.querySelector('[data-field="textsize"]');
  sizeList.innerHTML = options(pairsOf(sizesFor(variant)), readTextSize(props).id);
  root.querySelector('#textSizeNote').textContent = textSizeNote(variant);
  root.querySelector('[data-font-wrap]').innerHTML = fontField(state.doc, props);
  const box = root.querySelector('.richBox');
  if (!box) return;
  box.className = `richBox rich-${variant}`;
  // Headings show a list as lines, body text as a list.
  if (/<(ul|ol)>/.test(typeof props.text === 'string' ? props.text : '')) box.innerHTML = displayText({ props });
}

const inHero = (found) => sectionType(found.section) === 'hero';

const variantWriter = listWriter('text', (props, value, found) => TEXT_VARIANTS.some((row) => row.id === value)
  && switchVariant(props, value, inHero(found)));
const alignWriter = listWriter('text', (props, value) => alignsFor(readVariant(props).id).some((row) => row.id === value)
  && storeChoice(props, 'align', value, 'left'));

defineElementFields('text', {
  variant: {
    input(control) {
      if (variantWriter.input(control) !== false) showVariant(control.closest('#propBody'), propsOfType('text'));
    },
  },
  align: {
    input(control) {
      alignWriter.input(control);
      showJustifyNote(control.closest('#propBody'), propsOfType('text'));
    },
  },
  textsize: listWriter('text', (props, value) => sizesFor(readVariant(props).id).some((row) => row.id === value)
    && storeChoice(props, 'textSize', value, 'normal')),
  textwidth: listWriter('text', (props, value) => TEXT_WIDTHS.some((row) => row.id === value) && storeChoice(props, 'textWidth', value, 'full')),
  font: {
    discrete: true,
    change(control) {
      editElement('text', (props) => (control.value === '' || fontById(control.value)) && storeChoice(props, 'font', control.value, ''));
    },
  },
});

defineActions({
  'link-style': () => {
    if (!state.selection || state.selection.kind !== 'element') return;
    state.selectedLink = { id: state.selection.id, index: -1 };
    view.rebuildPanel();
  },
});
