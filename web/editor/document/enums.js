// The allowed values of the document's enumerated keys, in the order the editor offers them.

/// Holds the nine focal points of backgrounds, images and card contents.
export const FOCAL_POINTS = [
  'left top', 'center top', 'right top',
  'left center', 'center center', 'right center',
  'left bottom', 'center bottom', 'right bottom',
];

/// Holds the section types; the builder itself offers "hero", "footer" and "custom".
export const SECTION_TYPES = ['hero', 'about', 'services', 'gallery', 'testimonials', 'contact', 'custom', 'footer'];

/// Holds the site languages; "en" is the default and never stored.
export const LANGUAGES = [
  'en', 'hu', 'de', 'fr', 'es', 'it', 'pt', 'nl', 'pl', 'cs', 'sk', 'ro',
  'hr', 'sl', 'sr', 'sv', 'da', 'nb', 'fi', 'el', 'uk', 'ru', 'tr',
];

/// Holds the default menu label of a section by type (types without one have none).
export const DEFAULT_SECTION_LABELS = {
  hero: 'Home', about: 'About', services: 'Services', gallery: 'Gallery', testimonials: 'Reviews', contact: 'Contact',
};
