// Every look the person can choose is a row of a fixed, ordered table; a stored value that
// names no row reads as the table's default row, so no renderer ever meets an unknown value.

/// Freeze a list of rows (and each row) into a read-only table.
export function makeTable(rows) {
  return Object.freeze(rows.map((row) => Object.freeze(row)));
}

/// Return the row whose id is the value, or else the row whose id is the fallback.
export function rowOf(table, value, fallbackId) {
  return table.find((row) => row.id === value) ?? table.find((row) => row.id === fallbackId);
}
