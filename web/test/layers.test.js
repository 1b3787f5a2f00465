import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, mkdirSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { importGraph, importLoops, upwardImports } from './support/imports.js';

// The page's floors, lowest first: a module may import its own floor and those below it.
const FLOORS = ['document', 'render', 'export', 'editor'];
const web = join(dirname(fileURLToPath(import.meta.url)), '..');

test('no module imports from a floor above its own', () => {
  assert.deepEqual(upwardImports(importGraph(web, FLOORS), FLOORS), []);
});

test('the only import loop is the renderer drawing cards that hold elements', () => {
  const loops = importLoops(importGraph(web, FLOORS)).map((loop) => [...loop].sort().join(' ↔ '));
  assert.deepEqual(loops, ['render/element.js ↔ render/elements/card.js']);
});

test('an upward import planted in a tree is named, in every import form', () => {
  const root = mkdtempSync(join(tmpdir(), 'floors-'));
  try {
    const write = (path, text) => {
      mkdirSync(dirname(join(root, path)), { recursive: true });
      writeFileSync(join(root, path), text);
    };
    write('document/tree.js', "import { edit } from '../editor/edit.js';\nexport const tree = 1;\n");
    write('render/page.js', "export { files } from \"../export/files.js\";\nimport '../document/tree.js';\n");
    write('export/files.js', "const later = () => import('../editor/edit.js');\nexport const files = 1;\n");
    write('editor/edit.js', "import { tree } from '../document/tree.js';\nexport const edit = 1;\n");
    assert.deepEqual(upwardImports(importGraph(root, FLOORS), FLOORS).sort(), [
      'document/tree.js → editor/edit.js',
      'export/files.js → editor/edit.js',
      'render/page.js → export/files.js',
    ]);
    assert.deepEqual(importLoops(importGraph(root, FLOORS)).map((loop) => loop.sort()), [['document/tree.js', 'editor/edit.js']]);
  } finally {
    rmSync(root, { recursive: true, force: true });
  }
});
