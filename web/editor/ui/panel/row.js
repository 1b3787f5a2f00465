// The row panel: how the row's things line up, its note, and deleting the row.
import { findRow } from '../../../document/tree.js';
import { deleteRow, rowAlignNote, setRowAlign } from '../../project/elements.js';
import { state } from '../../state.js';
import { ROW_ALIGNS, readRowAlign } from '../../../document/looks/layout.js';
import { defineActions, defineFields } from './framework.js';
import { actionButton, field, note, select, text } from './markup.js';

const CHOICES = ROW_ALIGNS.map(({ id, name }) => [id, name]);

/// Build the row panel for the selected row; "" when it is gone.
export function rowPanel(doc) {
  const row = findRow(doc, state.pageId, state.selection.id)?.row;
  if (!row) return '';
  return field('Line things up', select('rowalign', CHOICES, readRowAlign(row).id), note(text(rowAlignNote(row))))
    + actionButton('delete-row', 'Delete this row', { cls: 'copyBtn danger' });
}

const selectedRow = () => (state.selection?.kind === 'row' ? state.selection.id : null);

defineFields({
  rowalign: {
    discrete: true,
    change(control) {
      if (ROW_ALIGNS.some((row) => row.id === control.value) && selectedRow()) setRowAlign(selectedRow(), control.value);
    },
  },
});

defineActions({ 'delete-row': () => deleteRow(selectedRow()) });
