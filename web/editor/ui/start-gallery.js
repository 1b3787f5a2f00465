// Where the start gallery opens: at start-up, from "New…", and when a file could not be opened.
// Until the gallery has its tiles, the starter document stays and New offers the blank document.
import { makeBlankDocument } from '../project/templates.js';
import { guardReplacement, startNewDocument } from '../project/files.js';

/// Show the start gallery (the starting points); the current document stays until one is chosen.
export function showStartGallery() {}

/// Hide the start gallery, keeping the current document.
export function hideStartGallery() {}

/// Start a new document from "New…": the blank document, asking first about unsaved changes.
export function startNew() {
  return guardReplacement('Starting from a Blank Canvas replaces the page.', () => startNewDocument(makeBlankDocument()));
}
