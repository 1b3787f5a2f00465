// The render context: everything one page render needs besides the node being drawn. It is
// made once per page body and handed down, so every renderer stays a pure function.
import { findElement, pageList, sectionsOf } from '../document/tree.js';
import { objectOrEmpty } from '../document/values.js';
import { fileNamesOf } from './page-names.js';

/// Make the render context of a page: its site, file names, section homes, mode and editor state.
/// Options: editing (boolean), selection { kind, id }, picked { id, index }, drag { kind, id, type },
/// lineBreak (id of the element a resize moved onto a new line), photoPath (data URI → "photos/…"),
/// pictureUrl (data URI → a short address of the same picture, such as an object URL; editing mode only).
export function renderContext(doc, page, options = {}) {
  const pages = pageList(doc);
  const names = fileNamesOf(pages);
  const fileNames = new Map();
  const sectionPages = new Map();
  pages.forEach((p, index) => {
    if (!fileNames.has(p.id)) fileNames.set(p.id, names[index]);
    for (const section of sectionsOf(p)) if (!sectionPages.has(section.id)) sectionPages.set(section.id, p.id);
  });
  const editing = options.editing === true;
  const drag = editing ? objectOrEmpty(options.drag) : {};
  return {
    doc,
    settings: objectOrEmpty(doc?.site?.settings),
    page: objectOrEmpty(page),
    isHome: pages[0] !== undefined && (pages[0] === page || pages[0].id === page?.id),
    fileNames,
    sectionPages,
    editing,
    selection: editing ? objectOrEmpty(options.selection) : {},
    picked: editing ? objectOrEmpty(options.picked) : {},
    drag,
    draggedType: drag.kind === 'move-element' ? findElement(doc, page?.id, drag.id)?.element.type : drag.type,
    lineBreak: editing ? options.lineBreak ?? null : null,
    photoPath: pictureAddress(editing, options),
  };
}

// On the canvas a picture may be written as a short address the page keeps for it, so that a
// redraw's markup does not carry every photo's megabytes; exported and previewed pages never are.
function pictureAddress(editing, options) {
  if (editing && typeof options.pictureUrl === 'function') return options.pictureUrl;
  return typeof options.photoPath === 'function' ? options.photoPath : (src) => src;
}

/// Tell whether the thing of this kind (and id, for kinds that have one) is the editor's selection.
export function isSelected(ctx, kind, ...id) {
  return ctx.selection.kind === kind && (id.length === 0 || (id[0] !== undefined && ctx.selection.id === id[0]));
}

/// Tell whether an element is being dragged in from the palette or moved.
export function isElementDrag(ctx) {
  return ctx.drag.kind === 'palette-element' || ctx.drag.kind === 'move-element';
}

/// Tell whether a section is being dragged in from the palette or moved.
export function isSectionDrag(ctx) {
  return ctx.drag.kind === 'palette-section' || ctx.drag.kind === 'move-section';
}
