// The sixteen fonts, their pairs and faces, the font settings of a site and the font part of its style sheet.
export * from '../document/looks/font-list.js';
export * from './fonts/faces.js';
export * from './fonts/stack.js';
export * from '../document/looks/font-settings.js';
export * from './fonts/used.js';
export * from './fonts/rules.js';
export * from './fonts/subsets.js';
export * from './fonts/section.js';
