// Spacers: an empty gap across the whole row.
import { elementProps } from '../../document/elements.js';
import { readSpacerHeight } from '../../document/looks/sections.js';
import { elementMarkers } from './parts.js';

/// Render a spacer element.
export function renderSpacer(element, ctx, inCard) {
  const height = readSpacerHeight(elementProps(element)).id;
  return `<div class="cw-el-spacer h-${height}"${elementMarkers(element, ctx, inCard)}></div>`;
}
