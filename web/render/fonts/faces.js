// The thirty-two font faces that travel with the program, where each one's files come from,
// and the character ranges of the subsets each face is split into.
import { makeTable } from '../../document/looks/table.js';

// Fonts with a variable weight file, by font id: the fontsource package and its file prefix.
const variableSources = [
  ['fraunces', 'Fraunces', 'fraunces'],
  ['newsreader', 'Newsreader', 'newsreader'],
  ['cormorant', 'Cormorant', 'cormorant-garamond'],
  ['playfair', 'Playfair', 'playfair'],
  ['gelasio', 'Gelasio', 'gelasio'],
  ['figtree', 'Figtree', 'figtree'],
  ['inter', 'Inter', 'inter'],
  ['mulish', 'Mulish', 'mulish'],
  ['archivo', 'Archivo', 'archivo'],
  ['roboto', 'Roboto', 'roboto'],
  ['opensans', 'Open Sans', 'open-sans'],
  ['montserrat', 'Montserrat', 'montserrat'],
];

function variableFace(key, font, shortName, pkg, style) {
  return {
    key, font, family: 'CW ' + shortName, style, weights: [400, 700],
    source: { package: '@fontsource-variable/' + pkg, file: `${pkg}-{subset}-wght-${style}.woff2` },
  };
}

function poppinsFace(weight, style) {
  return {
    key: `poppins-${weight}${style === 'italic' ? 'i' : ''}`, font: 'poppins', family: 'CW Poppins', style,
    weights: [weight, weight],
    source: { package: '@fontsource/poppins', file: `poppins-{subset}-${weight}-${style}.woff2` },
  };
}

/// Holds the faces in table order: each with its key, font id, family, style, weight range and source file.
export const FONT_FACES = makeTable([
  ...variableSources.flatMap(([id, short, pkg]) => [
    variableFace(id, id, short, pkg, 'normal'),
    variableFace(id + '-i', id, short, pkg, 'italic'),
  ]),
  ...[400, 600, 700].map((weight) => poppinsFace(weight, 'normal')),
  ...[400, 600, 700].map((weight) => poppinsFace(weight, 'italic')),
  variableFace('oswald', 'oswald', 'Oswald', 'oswald', 'normal'),
  variableFace('cinzel', 'cinzel', 'Cinzel', 'cinzel', 'normal'),
]);

/// Holds the editor's own face for the product name (weight 600 only), which no website uses.
export const EDITOR_FACE = Object.freeze({
  ...variableFace('science-gothic', null, 'Science Gothic', 'science-gothic', 'normal'),
  weights: [600, 600],
});

/// Holds the subsets a face may ship, each with the characters it covers; latin comes first. Every face has
/// latin and latin-ext; greek and cyrillic where its font's package has them.
export const FONT_SUBSETS = makeTable([
  {
    id: 'latin',
    range: 'U+0000-00FF,U+0131,U+0152-0153,U+02BB-02BC,U+02C6,U+02DA,U+02DC,U+0304,U+0308,U+0329,U+2000-206F,U+20AC,U+2122,U+2191,U+2193,U+2212,U+2215,U+FEFF,U+FFFD',
  },
  {
    id: 'latin-ext',
    range: 'U+0100-02BA,U+02BD-02C5,U+02C7-02CC,U+02CE-02D7,U+02DD-02FF,U+0304,U+0308,U+0329,U+1D00-1DBF,U+1E00-1E9F,U+1EF2-1EFF,U+2020,U+20A0-20AB,U+20AD-20C0,U+2113,U+2C60-2C7F,U+A720-A7FF',
  },
  { id: 'greek', range: 'U+0370-0377,U+037A-037F,U+0384-038A,U+038C,U+038E-03A1,U+03A3-03FF' },
  { id: 'cyrillic', range: 'U+0301,U+0400-045F,U+0490-0491,U+04B0-04B1,U+2116' },
]);

/// List the faces of a font in table order.
export function facesOf(fontId) {
  return FONT_FACES.filter((face) => face.font === fontId);
}
