// Spacers: an empty gap across the whole row.
import { elementProps } from '../../editor/document/elements.js';
import { readSpacerHeight } from '../styles/sections.js';
import { elementMarkers } from './parts.js';

/// Render a spacer element.
export function renderSpacer(element, ctx, inCard) {
  const height = readSpacerHeight(elementProps(element)).id;
  return `<div class="cw-el-spacer h-${height}"${elementMarkers(element, ctx, inCard)}></div>`;
}
