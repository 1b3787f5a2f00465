// Builds render/font-data.generated.js: every face's WOFF2 files, per subset, as base64 text.
// The files come from the fontsource packages in node_modules (pinned by the lockfile), so the
// program never fetches a font. Run from anywhere: `node tools/font-data.mjs`.
import { readFileSync, writeFileSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { EDITOR_FACE, FONT_FACES, FONT_SUBSETS } from '../render/fonts/faces.js';

const webRoot = join(dirname(fileURLToPath(import.meta.url)), '..');

// The face files assume the packages cut their subsets where the face table says; a package
// update that moves a boundary must fail here rather than drop letters silently.
function checkRanges(pkgDir, pkg) {
  const ranges = JSON.parse(readFileSync(join(pkgDir, 'unicode.json'), 'utf8'));
  for (const subset of FONT_SUBSETS) {
    if (subset.id in ranges && ranges[subset.id] !== subset.range) throw new Error(`${pkg}: the ${subset.id} range differs from the face table`);
  }
}

// Latin and latin-ext must be there for every face; the other subsets only where the package has them.
const REQUIRED_SUBSETS = ['latin', 'latin-ext'];

/// Build the text of the generated font data module from the packages under webRoot/node_modules.
export function fontDataModule(root = webRoot) {
  const checked = new Set();
  const entries = [...FONT_FACES, EDITOR_FACE].map((face) => {
    const pkgDir = join(root, 'node_modules', face.source.package);
    if (!checked.has(pkgDir)) { checkRanges(pkgDir, face.source.package); checked.add(pkgDir); }
    const subsets = FONT_SUBSETS.flatMap((subset) => {
      const file = join(pkgDir, 'files', face.source.file.replace('{subset}', subset.id));
      if (!REQUIRED_SUBSETS.includes(subset.id) && !existsSync(file)) return [];
      return [`${JSON.stringify(subset.id)}:${JSON.stringify(readFileSync(file).toString('base64'))}`];
    });
    return `${JSON.stringify(face.key)}:{${subsets.join(',')}}`;
  });
  return '// Made by tools/font-data.mjs from the fontsource packages. Do not edit.\n\n' +
    '/// Holds the base64 text of every face\'s WOFF2 file, by face key and subset.\n' +
    `export const FONT_DATA = {\n${entries.join(',\n')},\n};\n`;
}

/// Write the generated module, leaving it untouched when its text would not change.
export function writeFontData(root = webRoot) {
  const text = fontDataModule(root);
  const file = join(root, 'render', 'font-data.generated.js');
  if (existsSync(file) && readFileSync(file, 'utf8') === text) return false;
  writeFileSync(file, text);
  return true;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) writeFontData();
