// The property panel: its title follows the selection, and its body is rebuilt from the document
// for whatever is selected. The body's controls are handled by one set of listeners (panel/framework.js).
import { state } from '../state.js';
import { countingLink } from './select.js';
import { panelTitle } from './panel-title.js';
import { forgetStepControl, listenToPanel } from './panel/framework.js';
import './panel/colour-targets.js';
import { rowPanel } from './panel/row.js';
import { sectionPanel } from './panel/section.js';
import { websitePanel } from './panel/website-panel.js';

// The panels of this module by selection kind; elements, links, the menu bar and the bottom icons get theirs elsewhere.
const panels = { website: websitePanel, row: rowPanel, section: sectionPanel };
let listening = false;

function bodyFor(doc) {
  const kind = countingLink() ? 'link' : state.selection?.kind ?? 'website';
  return panels[kind]?.(doc) ?? '';
}

/// Rebuild the property panel for the current selection.
export function rebuildPanel() {
  const body = document.getElementById('propBody');
  if (!listening) {
    listenToPanel(body);
    listening = true;
  }
  document.getElementById('propTitle').textContent = panelTitle();
  const scroll = document.getElementById('propPanel').scrollTop;
  forgetStepControl();
  body.innerHTML = bodyFor(state.doc);
  document.getElementById('propPanel').scrollTop = scroll;
}
