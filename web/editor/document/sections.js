// Readers of section keys with their defaults; spacing and row alignment read through the style tables.
import { DEFAULT_SECTION_LABELS, SECTION_TYPES } from './enums.js';
import { readEnum } from './values.js';

/// Read a section's type, "custom" by default.
export function sectionType(section) {
  return readEnum(section?.sectionType, SECTION_TYPES, 'custom');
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

