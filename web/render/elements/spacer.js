// Spacers: an empty gap across the whole row.
import { elementProps, spacerHeight } from '../../editor/document/elements.js';
import { elementMarkers } from './parts.js';

/// Render a spacer element.
export function renderSpacer(element, ctx, inCard) {
  const height = spacerHeight(elementProps(element));
  return `<div class="cw-el-spacer h-${height}"${elementMarkers(element, ctx, inCard)}></div>`;
}
