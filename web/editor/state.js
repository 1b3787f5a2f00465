// The editor's one shared state: the current document and what the person is doing
// with it. Nothing here is stored in the document; the shell connects the view.

/// The current document, the current page and the editor's view state.
export const state = {
  doc: null,
  pageId: null,
  // Counts the documents made current (opened, started, restored): what was under way for one
  // of them, such as a picture being prepared, is dropped when another takes its place.
  opened: 0,
  // null means the whole website; otherwise { kind: 'element'|'row'|'section'|'menu'|'social', id }.
  selection: null,
  // { id, index } of the button of a two- or three-button element the panel works on.
  pickedButton: null,
  // { id, index } of a link inside a text element; index -1 is the link style view.
  selectedLink: null,
  // { id, pageId, node, rich, buttonIndex } while words are typed straight on the canvas.
  inPlace: null,
  // True while a series of small changes shares the one undo snapshot it took.
  openStep: false,
  // What the open step edits when it was given a name (one page's name field), else null.
  stepName: null,
  preview: false,
  // { id, time } of the last click on an element, for double clicks.
  lastClick: null,
  // Set for one turn after a resize ends, so its release selects nothing.
  swallowClick: false,
  // What is being dragged (null while nothing is): { kind, type } from the palette ('palette-element',
  // 'palette-section', 'palette-menu'), { kind: 'move-element', id }, { kind: 'move-row', id, sectionId },
  // { kind: 'move-section', id }. The canvas shows the drop zones while it is set.
  drag: null,
  // The id of the element a running resize has pushed onto a line of its own, or null.
  lineBreak: null,
};

/// What the editor's interface does around every change; the shell fills it at start-up.
export const view = {
  endInPlaceEdit() {},
  redraw() {},
  rebuildPanel() {},
  refreshHistoryButtons() {},
  // A double click on a text or button starts typing on the canvas (its element's node).
  startInPlaceEdit() {},
  // A double click on a picture opens the photo chooser for that element (its id).
  choosePhoto() {},
  // Entering preview fills the preview frame with the current page as exported.
  fillPreview() {},
};

/// Connect the interface's parts to the shared view hooks.
export function connectView(parts) {
  for (const name of Object.keys(parts)) {
    if (!(name in view)) throw new Error(`The editor view has no hook called ${name}.`);
    view[name] = parts[name];
  }
}
