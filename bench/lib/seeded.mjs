// The one source of chance for every benchmark fixture: a fixed seed, so that each run
// measures the same documents and photos.

/// Holds the seed every benchmark fixture grows from.
export const BENCH_SEED = 2027;

/// Make a generator of numbers in [0, 1) from a seed (mulberry32): the same seed, the same numbers.
export function seededRandom(seed = BENCH_SEED) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/// Give a whole number in [0, count) from the generator.
export function pick(random, count) {
  return Math.floor(random() * count);
}
