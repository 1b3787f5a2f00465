// The property panel's frame. Its title follows the selection; until the panel groups are
// built, the body keeps the start note of the page's markup.
import { panelTitle } from './panel-title.js';

/// Rebuild the property panel for the current selection.
export function rebuildPanel() {
  document.getElementById('propTitle').textContent = panelTitle();
}
