// Where a drag would land: the drop zone, empty section or element side under the pointer, found
// through the renderer's markers only.
import { draggingCard, takesSideDrops } from '../project/drops.js';
import { state } from '../state.js';

const number = (text) => Number.parseInt(text, 10);

// A drop zone as the drop operation knows it.
function zoneTarget(zone) {
  const { zoneCard, zoneSection, zoneIndex, zoneSecIndex } = zone.dataset;
  if (zoneCard !== undefined) return { kind: 'card', cardId: zoneCard, index: number(zoneIndex) };
  if (zoneSection !== undefined) return { kind: 'rows', sectionId: zoneSection, index: number(zoneIndex) };
  if (zoneSecIndex !== undefined) return { kind: 'sections', index: number(zoneSecIndex) };
  return null;
}

function menuTarget(canvas, node) {
  const place = node.closest('[data-zone-menu]') ?? canvas.querySelector('[data-zone-menu]')
    ?? canvas.querySelector('[data-menu-bar]');
  return { kind: 'menu', node: place, side: null };
}

/// Find the drop target of the running drag at a point of the page: { kind, ...where, node, side }
/// with the node to highlight and its side ("left", "right" or null), or null for none.
export function dropTargetAt(canvas, pointed, clientX) {
  const drag = state.drag;
  const node = pointed instanceof Element ? pointed : pointed?.parentElement;
  if (!drag || !node || !canvas.contains(node)) return null;
  if (drag.kind === 'palette-menu') return menuTarget(canvas, node);
  const zone = node.closest('.cw-dz');
  if (zone) {
    const target = zoneTarget(zone);
    if (!target || (target.kind === 'card' && draggingCard(state.doc, drag))) return null;
    return { ...target, node: zone, side: null };
  }
  if (drag.kind !== 'palette-element' && drag.kind !== 'move-element') return null;
  const empty = node.closest('[data-empty-target]');
  if (empty) return { kind: 'empty', sectionId: empty.dataset.emptyTarget, node: empty, side: null };
  const element = node.closest('[data-el-id]');
  if (!element || element.hasAttribute('data-drag-self')) return null;
  const elementId = element.dataset.elId;
  if (drag.kind === 'move-element' && drag.id === elementId) return null;
  if (!takesSideDrops(state.doc, elementId)) return null;
  const box = element.getBoundingClientRect();
  const side = clientX < box.left + box.width / 2 ? 'left' : 'right';
  return { kind: 'beside', elementId, side, node: element };
}
