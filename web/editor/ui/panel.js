// The property panel: its title follows the selection, and its body is rebuilt from the document
// for whatever is selected. The body's controls are handled by one set of listeners (panel/framework.js).
import { handStepTo } from '../edit.js';
import { state } from '../state.js';
import { countingLink } from './select.js';
import { panelTitle } from './panel-title.js';
import { listenToPanel } from './panel/framework.js';
import './panel/colour-targets.js';
import { elementPanel } from './panel/elements/index.js';
import { menuPanel } from './panel/menu/panel.js';
import { linkPanel } from './panel/link-panel.js';
import { rowPanel } from './panel/row.js';
import { sectionPanel } from './panel/section.js';
import { bottomSocialPanel } from './panel/social/panels.js';
import { websitePanel } from './panel/website-panel.js';

// The panels by selection kind.
const panels = {
  website: websitePanel, row: rowPanel, section: sectionPanel, element: elementPanel, menu: menuPanel, social: bottomSocialPanel,
  link: linkPanel,
};
let listening = false;

function bodyFor(doc) {
  const kind = countingLink() ? 'link' : state.selection?.kind ?? 'website';
  return panels[kind]?.(doc) ?? '';
}

/// Rebuild the property panel for the current selection.
export function rebuildPanel() {
  const body = document.getElementById('propBody');
  // Reading the scroll lays the whole window out; the first panel, built before the first frame, has none to keep.
  const scroll = listening ? document.getElementById('propPanel').scrollTop : 0;
  if (!listening) {
    listenToPanel(body);
    listening = true;
  }
  document.getElementById('propTitle').textContent = panelTitle();
  // The field that held the open step goes with the body it lived in.
  handStepTo(null);
  body.innerHTML = bodyFor(state.doc);
  // Setting it lays the whole window out at once; a panel at its top stays there anyway.
  if (scroll !== 0) document.getElementById('propPanel').scrollTop = scroll;
}
