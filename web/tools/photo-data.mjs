// Builds document/templates/photos.generated.js: the templates' sample JPEG pictures in
// document/templates/photos/ as data: URIs, so the page carries them inside itself.
// Run from anywhere: `node tools/photo-data.mjs` (the page build runs it).
import { existsSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const templatesFolder = join(dirname(fileURLToPath(import.meta.url)), '../document/templates');

/// Build the text of the generated module from the JPEG files of the photos folder.
export function photoDataModule(folder = join(templatesFolder, 'photos')) {
  const entries = readdirSync(folder).filter((name) => name.endsWith('.jpg')).sort().map((name) =>
    `${JSON.stringify(name.slice(0, -4))}:${JSON.stringify('data:image/jpeg;base64,' + readFileSync(join(folder, name)).toString('base64'))}`);
  return '// Made by tools/photo-data.mjs from document/templates/photos/. Do not edit.\n\n' +
    '/// Holds each sample picture as a data: URI, by file name without ".jpg".\n' +
    `export const SAMPLE_PHOTOS = {\n${entries.join(',\n')},\n};\n`;
}

/// Write the generated module, leaving it untouched when its text would not change.
export function writePhotoData() {
  const text = photoDataModule();
  const file = join(templatesFolder, 'photos.generated.js');
  if (existsSync(file) && readFileSync(file, 'utf8') === text) return false;
  writeFileSync(file, text);
  return true;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) writePhotoData();
