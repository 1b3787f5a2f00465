// The one source of chance for every benchmark fixture: a fixed seed, so that each run
// measures the same documents and photos.
import { random } from '../../web/test/support/fuzz.js';

/// Holds the seed every benchmark fixture grows from.
export const BENCH_SEED = 2027;

/// Make a generator of numbers in [0, 1) from a seed: the same seed, the same numbers.
export const seededRandom = (seed = BENCH_SEED) => random(seed);

/// Give a whole number in [0, count) from the generator.
export function pick(next, count) {
  return Math.floor(next() * count);
}
