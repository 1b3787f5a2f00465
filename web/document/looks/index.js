// The closed vocabulary of looks: every table a panel offers and the readers the renderer uses.
export * from './table.js';
export * from './colours.js';
export * from './palettes.js';
export * from './links.js';
export * from './text.js';
export * from './languages.js';
export * from './buttons.js';
export * from './contact-icons.js';
export * from './pictures.js';
export * from './sections.js';
export * from './layout.js';
