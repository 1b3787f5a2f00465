// The title over the property panel, computed from the selection on every panel rebuild.
import { builderName, sectionLabel, sectionType } from '../../document/sections.js';
import { findSectionOnPage } from '../../document/tree.js';
import { state } from '../state.js';
import { countingLink, selectedElement } from './select.js';

const ELEMENT_TITLES = { text: 'Text', image: 'Image', button: 'Button', spacer: 'Spacer', social: 'Social icons', card: 'Card' };

function sectionTitle(id) {
  const found = findSectionOnPage(state.doc, state.pageId, id);
  const section = found?.section;
  const type = sectionType(section);
  if (section && builderName(section)) return sectionLabel(section, null, found.shared);
  if (found?.shared) return 'Footer, every page';
  return { footer: 'Footer', hero: 'Hero section' }[type] ?? 'Section';
}

function elementTitle() {
  const found = selectedElement();
  if (!found) return '';
  return (ELEMENT_TITLES[found.element.type] ?? 'Element') + (found.card ? ' in a card' : '');
}

/// Compute the panel's title for the current selection.
export function panelTitle() {
  const { selection } = state;
  if (countingLink()) return 'Link';
  switch (selection?.kind) {
    case undefined: return 'Your website';
    case 'menu': return 'Menu bar';
    case 'social': return 'Social icons at the bottom';
    case 'row': return 'Row';
    case 'section': return sectionTitle(selection.id);
    case 'element': return elementTitle();
    default: return '';
  }
}
