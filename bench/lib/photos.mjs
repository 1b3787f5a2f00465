// Realistic photos for the benchmarks.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { BENCH_SEED } from './seeded.mjs';

// Six noisy colour fields made once by ImageMagick from the benchmarks' seed (kept in bench/out),
// each in versions that differ in a comment segment.
/// Give count distinct JPEG photos of about 150 KB as data URIs.
export function benchPhotos(count) {
  const folder = join(dirname(fileURLToPath(import.meta.url)), '..', 'out', 'photos');
  mkdirSync(folder, { recursive: true });
  const bases = Array.from({ length: 6 }, (_, i) => {
    const path = join(folder, `field-${BENCH_SEED}-${i}.jpg`);
    if (!existsSync(path)) {
      execFileSync('/usr/bin/convert', ['-seed', String(BENCH_SEED + i), '-size', '1100x730', 'plasma:fractal',
        '-attenuate', '0.3', '+noise', 'Gaussian', '-quality', '82', path]);
    }
    return readFileSync(path);
  });
  return Array.from({ length: count }, (_, n) => {
    const base = bases[n % bases.length];
    const note = Buffer.from(`photo ${n}`);
    const comment = Buffer.from([0xff, 0xfe, 0, note.length + 2]);
    const jpeg = Buffer.concat([base.subarray(0, 2), comment, note, base.subarray(2)]);
    return `data:image/jpeg;base64,${jpeg.toString('base64')}`;
  });
}
