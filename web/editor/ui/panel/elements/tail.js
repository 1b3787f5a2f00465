// The foot of every element panel: where the block sits in its row, copy and delete.
import { placeBlock } from '../../../../document/block-place.js';
import { readBlockPlace } from '../../../../document/elements.js';
import { findElement } from '../../../../document/tree.js';
import { editInStep } from '../../../edit.js';
import { deleteElement, duplicateElement } from '../../../project/elements.js';
import { state } from '../../../state.js';
import { BLOCK_PLACES } from '../../../../document/looks/layout.js';
import { defineActions, defineFields } from '../framework.js';
import { actionButton, field, note, select } from '../markup.js';

const PLACES = BLOCK_PLACES.map(({ id, name }) => [id, name]);
const PLACE_NOTE = 'Middle gives the block a line of its own. A block as wide as the row becomes half as wide, so it has room to move. Drag its handle to change the width.';

/// Build "Place in the row" for a row-level element that is not a spacer; "" for a card's child or a spacer.
export function placeField(found) {
  if (found.card || found.element.type === 'spacer') return '';
  return field('Place in the row', select('blockplace', PLACES, readBlockPlace(found.element)), note(PLACE_NOTE));
}

/// Build the copy and delete buttons, named for a card and what it holds, else for an element.
export function copyAndDelete(found) {
  const card = found.element.type === 'card';
  return actionButton('duplicate', card ? "Copy this card and what's in it" : 'Copy this element', { attrs: 'title="Ctrl+D"' })
    + actionButton('delete-element', card ? "Delete this card and what's in it" : 'Delete this element', { cls: 'copyBtn danger' });
}

/// Build the common tail: the place in the row, then copy and delete.
export function commonTail(found) {
  return placeField(found) + copyAndDelete(found);
}

const selectedId = () => (state.selection?.kind === 'element' ? state.selection.id : null);

defineFields({
  blockplace: {
    input(control) {
      const { pageId } = state;
      const id = selectedId();
      editInStep((doc) => {
        const found = findElement(doc, pageId, id);
        return found && !found.card && found.element.type !== 'spacer' ? placeBlock(found.element, control.value) : false;
      });
    },
  },
});

defineActions({
  duplicate: () => duplicateElement(selectedId()),
  'delete-element': () => deleteElement(selectedId()),
});
