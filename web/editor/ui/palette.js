// The palette on the left of the editor: click an item (or press Enter or Space on it) to add it
// below what is selected, or drag it onto the page.
import { addElement } from '../project/elements.js';
import { menuBarOn } from '../project/menu-ticks.js';
import { addSection } from '../project/sections.js';
import { state } from '../state.js';
import { startPaletteDrag } from './drag.js';
import { select } from './select.js';

const ADD_TITLE = 'Click to add it below what is selected, or drag it onto the page';
const MENU_TITLE = 'Click to edit the menu bar, or drag it onto the page to switch it on';

// Small line drawings, 24 by 24, stroked in the item's colour.
const ICONS = {
  text: '<path d="M5 6V4.5h14V6M12 4.5v15M9 19.5h6"/>',
  image: '<rect x="3.5" y="5" width="17" height="14" rx="2"/><circle cx="9" cy="10" r="1.6"/><path d="m4 17 5-4.5 3.5 3 3-2.5 4.5 4"/>',
  button: '<rect x="3" y="7.5" width="18" height="9" rx="4.5"/><path d="M8 12h8"/>',
  spacer: '<path d="M12 4v16M8.5 7.5 12 4l3.5 3.5M8.5 16.5 12 20l3.5-3.5M4 12h2M18 12h2"/>',
  social: '<circle cx="6.5" cy="12" r="2.5"/><circle cx="17.5" cy="6.5" r="2.5"/><circle cx="17.5" cy="17.5" r="2.5"/><path d="m8.7 10.9 6.6-3.3M8.7 13.1l6.6 3.3"/>',
  menu: '<rect x="3" y="5" width="18" height="5" rx="1.5"/><path d="M5.5 7.5h3M12 7.5h2M16 7.5h2.5M3 14h18M3 18h12"/>',
  section: '<rect x="3" y="4" width="18" height="7" rx="1.5"/><rect x="3" y="13" width="18" height="7" rx="1.5"/>',
  card: '<rect x="4.5" y="3.5" width="15" height="17" rx="2.5"/><path d="M8 8h8M8 11.5h8M8 15h5"/>',
};

const GROUPS = [
  ['Elements', [['text', 'Text'], ['image', 'Image'], ['button', 'Button'], ['spacer', 'Spacer'], ['social', 'Social icons']]],
  ['Layout', [['menu', 'Menu bar'], ['section', 'Section'], ['card', 'Card']]],
];

function itemMarkup([key, label]) {
  const menu = key === 'menu';
  return `<div class="palItem" role="button" tabindex="0" draggable="true" data-palette="${key}" title="${menu ? MENU_TITLE : ADD_TITLE}">`
    + `<svg class="palIcon" viewBox="0 0 24 24" aria-hidden="true">${ICONS[key]}</svg>`
    + `<span class="palLabel">${label}</span>`
    + (menu ? '<span class="palState" id="palMenuState">Off</span>' : '')
    + '</div>';
}

function paletteMarkup() {
  return GROUPS.map(([title, items], index) => `<div class="palGroup" role="group" aria-labelledby="palGroup${index}">`
    + `<h2 class="palTitle" id="palGroup${index}">${title}</h2>${items.map(itemMarkup).join('')}</div>`).join('')
    + '<p class="palHint">Click an item to add it below what is selected, or drag it onto the page. Click anything on the page to edit it.</p>';
}

// Bring what was just added into view, moving the page as little as possible.
function showAdded(kind, id) {
  const marker = kind === 'section' ? 'data-section-id' : 'data-el-id';
  document.querySelector(`#canvas [${marker}="${CSS.escape(id)}"]`)?.scrollIntoView({ block: 'nearest' });
}

/// Add what a palette item stands for below what is selected; the menu bar item selects the menu bar.
export function addFromPalette(key) {
  if (state.preview) return;
  if (key === 'menu') {
    select('menu');
    document.getElementById('canvasFrame').scrollTop = 0;
    scrollTo(scrollX, 0);
    return;
  }
  const added = key === 'section' ? addSection() : addElement(key);
  if (added) showAdded(key === 'section' ? 'section' : 'element', added.id);
}

/// Show the menu bar's state word and whether the menu bar is selected; runs after every canvas redraw.
export function refreshPalette() {
  const on = menuBarOn(state.doc);
  const word = document.getElementById('palMenuState');
  if (word.textContent !== (on ? 'On' : 'Off')) word.textContent = on ? 'On' : 'Off';
  word.classList.toggle('on', on);
  const item = word.closest('[data-palette]');
  item.toggleAttribute('data-selected', state.selection?.kind === 'menu');
}

/// Build the palette's items and follow clicks, keys and drags on them.
export function setUpPalette() {
  const palette = document.getElementById('palette');
  palette.innerHTML = paletteMarkup();
  const itemOf = (event) => (event.target instanceof Element ? event.target.closest('[data-palette]') : null);
  palette.addEventListener('click', (event) => {
    const item = itemOf(event);
    if (item) addFromPalette(item.dataset.palette);
  });
  palette.addEventListener('keydown', (event) => {
    const item = itemOf(event);
    if (!item || (event.key !== 'Enter' && event.key !== ' ')) return;
    event.preventDefault();
    addFromPalette(item.dataset.palette);
  });
  palette.addEventListener('dragstart', (event) => {
    const item = itemOf(event);
    if (item) startPaletteDrag(event, item.dataset.palette);
  });
}
