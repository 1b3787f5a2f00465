// The page tab strip over the canvas: one tab per page, arrows over its ends when it overflows.
import { pageList } from '../../document/tree.js';
import { showPage, tabLabel } from '../project/pages.js';
import { addPageAndName } from './panel/pages.js';
import { state } from '../state.js';

const SCROLL_MARGIN_PX = 36;
const ARROW_STEP = 0.7;
let drawnFor = null;

const strip = () => document.getElementById('ptScroll');

function tabButton(page, current) {
  const tab = document.createElement('button');
  tab.type = 'button';
  tab.className = 'pTab';
  tab.setAttribute('role', 'tab');
  tab.dataset.pageTab = page.id;
  tab.setAttribute('aria-selected', String(page.id === current));
  tab.title = typeof page.name === 'string' ? page.name : '';
  tab.textContent = tabLabel(page.name);
  return tab;
}

function scrollCurrentIntoView(list) {
  const tab = list.querySelector('[aria-selected="true"]');
  if (!tab) return;
  const left = tab.getBoundingClientRect().left - list.getBoundingClientRect().left + list.scrollLeft;
  const right = left + tab.offsetWidth;
  if (left - SCROLL_MARGIN_PX < list.scrollLeft) list.scrollLeft = Math.max(0, left - SCROLL_MARGIN_PX);
  else if (right + SCROLL_MARGIN_PX > list.scrollLeft + list.clientWidth) list.scrollLeft = right + SCROLL_MARGIN_PX - list.clientWidth;
}

function showArrows(previous, next) {
  document.getElementById('ptPrev').hidden = !previous;
  document.getElementById('ptNext').hidden = !next;
}

/// Show "‹" when the strip is scrolled from its start and "›" when more tabs lie to the right.
export function refreshTabArrows() {
  const list = strip();
  const excess = list.scrollWidth - list.clientWidth;
  showArrows(list.scrollLeft > 1, excess > 1 && list.scrollLeft < excess - 1);
}

/// Rebuild the tabs when the pages, their names or the current page changed since the last time.
export function refreshTabs() {
  const pages = pageList(state.doc);
  const current = pages.some((page) => page.id === state.pageId) ? state.pageId : pages[0]?.id;
  const key = JSON.stringify([current, pages.map((page) => [page.id, page.name])]);
  if (key === drawnFor) return;
  drawnFor = key;
  const list = strip();
  list.replaceChildren(...pages.map((page) => tabButton(page, current)));
  // A lone tab always fits; measuring it would lay out the whole editor before its first frame.
  if (pages.length < 2) return showArrows(false, false);
  scrollCurrentIntoView(list);
  refreshTabArrows();
}

/// Make the tabs show their pages, the arrows scroll the strip and "+ Add page" add a page.
export function setUpTabs() {
  const list = strip();
  list.addEventListener('click', (event) => {
    const tab = event.target.closest('[data-page-tab]');
    if (tab) showPage(tab.dataset.pageTab);
  });
  list.addEventListener('scroll', refreshTabArrows, { passive: true });
  window.addEventListener('resize', refreshTabArrows);
  const scrollBy = (direction) => list.scrollBy({ left: direction * ARROW_STEP * list.clientWidth });
  document.getElementById('ptPrev').addEventListener('click', () => scrollBy(-1));
  document.getElementById('ptNext').addEventListener('click', () => scrollBy(1));
  document.getElementById('ptAdd').addEventListener('click', addPageAndName);
}
