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

/// Return the section's name as the builder shows it, trimmed: its label or its type's default name; "" for none.
export function builderName(section) {
  const label = typeof section?.navLabel === 'string' ? section.navLabel.trim() : '';
  return label || (DEFAULT_SECTION_LABELS[sectionType(section)] ?? '');
}

/// Return the name of a section in lists: its trimmed label or default name, with "Hero",
/// "Footer" and "every page" in brackets; unnamed, its kind, or "Section" and its 1-based position.
export function sectionLabel(section, position = null, shared = false) {
  const type = sectionType(section);
  const kind = { hero: 'Hero', footer: 'Footer' }[type] ?? '';
  const name = builderName(section);
  const notes = [kind, shared ? 'every page' : ''].filter(Boolean).join(', ');
  if (name) return notes ? `${name} (${notes})` : name;
  if (kind) return shared ? `${kind} (every page)` : kind;
  return position === null ? 'Section' : `Section ${position}`;
}
