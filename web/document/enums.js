// The section types and their default names; the other enumerated keys are read through the style tables.

/// Holds the section types; the builder itself offers "hero", "footer" and "custom".
export const SECTION_TYPES = ['hero', 'about', 'services', 'gallery', 'testimonials', 'contact', 'custom', 'footer'];

/// Holds the default menu label of a section by type (types without one have none).
export const DEFAULT_SECTION_LABELS = {
  hero: 'Home', about: 'About', services: 'Services', gallery: 'Gallery', testimonials: 'Reviews', contact: 'Contact',
};
