// Where an element sits on its row's twelve-column grid.

/// Make the column rule of a row element from its span and block place (the text ends with ";").
/// An element that a resize has moved onto a new line starts at the first column.
export function columnRule(span, place, onNewLine = false) {
  if (onNewLine) return `grid-column:1 / span ${span};`;
  if (place === 'right') return `grid-column:span ${span} / -1;`;
  if (place === 'middle' && span < 12) {
    return `grid-column:1 / -1; justify-self:center; width:calc(${span} * (100% - 16.5rem) / 12 + ${1.5 * (span - 1)}rem);`;
  }
  return `grid-column:span ${span};`;
}
