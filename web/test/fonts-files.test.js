import test from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { FONT_DATA } from '../render/font-data.generated.js';
import { EDITOR_FACE, FONT_FACES, FONT_SUBSETS } from '../render/fonts.js';
import { fontDataModule } from '../tools/font-data.mjs';

const root = (path) => fileURLToPath(new URL(`../../${path}`, import.meta.url));

test('every face has a WOFF2 file for latin and latin-ext, and greek and cyrillic where its package has them', () => {
  let latin = 0;
  for (const face of [...FONT_FACES, EDITOR_FACE]) {
    const shipped = Object.keys(FONT_DATA[face.key] ?? {});
    assert.deepEqual(shipped, FONT_SUBSETS.map(({ id }) => id).filter((id) => shipped.includes(id)), face.key);
    assert.ok(shipped.includes('latin') && shipped.includes('latin-ext'), face.key);
    for (const id of shipped) {
      const bytes = Buffer.from(FONT_DATA[face.key][id], 'base64');
      assert.equal(bytes.subarray(0, 4).toString('latin1'), 'wOF2', `${face.key} ${id}`);
      assert.ok(bytes.length > 5000, `${face.key} ${id}`);
      if (id === 'latin' && face !== EDITOR_FACE) latin += bytes.length;
    }
  }
  assert.ok(latin < 1.2e6, `latin faces weigh ${latin} bytes`);
  const greek = FONT_FACES.filter((face) => 'greek' in FONT_DATA[face.key]).map((face) => face.key);
  assert.deepEqual(greek, ['inter', 'inter-i', 'roboto', 'roboto-i', 'opensans', 'opensans-i']);
  assert.ok('cyrillic' in FONT_DATA.montserrat && 'cyrillic' in FONT_DATA.oswald && !('cyrillic' in FONT_DATA.figtree));
});

test('the generated font data is up to date with the installed packages', () => {
  assert.equal(readFileSync(root('web/render/font-data.generated.js'), 'utf8'), fontDataModule());
});

test('every font package is recorded with its installed version and licence text', () => {
  const record = readFileSync(root('licenses/FONTS.md'), 'utf8');
  const packages = [...new Set([...FONT_FACES, EDITOR_FACE].map((face) => face.source.package))];
  assert.equal(packages.length, 16);
  for (const pkg of packages) {
    const { version } = JSON.parse(readFileSync(root(`web/node_modules/${pkg}/package.json`), 'utf8'));
    const licence = `licenses/fonts/${pkg.split('/')[1]}-OFL.txt`;
    assert.ok(record.includes(`| ${pkg} | ${version} | ${licence} |`), pkg);
    assert.ok(existsSync(root(licence)), licence);
    assert.match(readFileSync(root(licence), 'utf8'), /SIL OPEN FONT LICENSE Version 1\.1/, licence);
  }
});
