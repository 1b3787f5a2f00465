// The file registry of one export: every picture data URI written into a page becomes one
// file under "photos/" (and every font file the style sheet names one under "fonts/"), named by
// a fingerprint of the URI, so a picture used on many pages is exported once and always under
// the same name.
//
// Renderers receive a registry (or nothing) and call photoPath(registry, source) for every
// picture they write; without a registry (canvas, preview) sources stay data URIs.
import { rememberByText } from '../document/memo.js';
import { fingerprint } from './fingerprint.js';

// The export dialog counts the photos just before the export writes them, and both name every
// photo by a fingerprint of its whole data URI: each URI is read for its name once.
const fingerprintOf = rememberByText(fingerprint, 32_000_000);

const extensions = { png: 'png', jpeg: 'jpg', gif: 'gif', webp: 'webp', 'svg+xml': 'svg' };

/// Make an empty registry: { paths: Map(source → path), names: Set of file names, files: [{ name, source }] }.
export function createPhotoRegistry() {
  return { paths: new Map(), names: new Set(), files: [] };
}

/// Give the file extension of a picture data URI's media type, or '' for a kind not exported as a file.
export function photoExtension(source) {
  const match = /^data:image\/([^;,]*)/i.exec(source.slice(0, 64));
  return (match && extensions[match[1].toLowerCase()]) || '';
}

/// Give the path a data URI is written under in a folder of the export, named by its fingerprint
/// and the extension; the first call registers the file, later calls give the same path.
export function registeredPath(registry, folder, source, extension) {
  const known = registry.paths.get(source);
  if (known !== undefined) return known;
  const base = fingerprintOf(source);
  let fileName = `${base}.${extension}`;
  for (let n = 2; registry.names.has(fileName); n += 1) fileName = `${base}-${n}.${extension}`;
  const path = `${folder}/${fileName}`;
  registry.names.add(fileName);
  registry.paths.set(source, path);
  registry.files.push({ name: path, source });
  return path;
}

/// Give the path a picture is written under: its "photos/" path with a registry, else the source itself.
export function photoPath(registry, source) {
  if (!registry || !source) return source;
  if (registry.paths.has(source)) return registry.paths.get(source);
  const extension = photoExtension(source);
  return extension ? registeredPath(registry, 'photos', source, extension) : source;
}

/// Tell whether a path written for a picture is a registered "photos/" file rather than an inline source.
export function isPhotoFile(path) {
  return typeof path === 'string' && path.startsWith('photos/');
}
