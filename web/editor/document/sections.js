// Readers of section and row keys with their defaults.
import { DEFAULT_SECTION_LABELS, SECTION_TYPES } from './enums.js';
import { readEnum } from './values.js';

/// Read a section's type, "custom" by default.
export function sectionType(section) {
  return readEnum(section?.sectionType, SECTION_TYPES, 'custom');
}

/// Read a section's padding: "small", "medium" or "large".
export function sectionPadding(section) {
  return readEnum(section?.padding, ['small', 'large'], 'medium');
}

/// Read the text tone of a section or card props: "light" or "dark".
export function readTextTone(holder) {
  return readEnum(holder?.textTone, ['light'], 'dark');
}

/// Return the name the builder shows for a section: its label, or the default name of its type.
export function sectionName(section) {
  return typeof section?.navLabel === 'string' && section.navLabel
    ? section.navLabel : DEFAULT_SECTION_LABELS[sectionType(section)] ?? '';
}

/// Read a row's vertical alignment: "middle", "top", "bottom" or "equal".
export function rowAlign(row) {
  return readEnum(row?.align, ['top', 'bottom', 'equal'], 'middle');
}
