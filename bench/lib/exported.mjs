// A template's site written out as the export writes it, for the benchmarks that serve or weigh it.
import '../../web/test/support/dom.js';
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { exportFileSet } from '../../web/export/files.js';
import { makeTemplateDocument } from '../../web/editor/project/templates.js';

/// Write a file set into `folder` as the export lays it out.
export function writeFileSet(files, folder) {
  for (const file of files) {
    mkdirSync(dirname(join(folder, file.name)), { recursive: true });
    writeFileSync(join(folder, file.name), file.data);
  }
}

/// Write the exported site of the template `key` into `folder`; returns its file set.
export function writeTemplateExport(key, folder) {
  const files = exportFileSet(makeTemplateDocument(key), { credit: false });
  writeFileSet(files, folder);
  return files;
}

/// Give the bytes a file set takes on disk.
export function fileSetBytes(files) {
  return files.reduce((sum, file) => sum + (typeof file.data === 'string' ? Buffer.byteLength(file.data) : file.data.length), 0);
}
