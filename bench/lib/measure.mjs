// Timing helpers and the results-row format shared by the benchmark scripts.

/// Give the median of a list of numbers.
export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The steps take turns so that a busy machine slows them alike; steps may be async.
/// Time each step `runs` times; returns the median of each in ms.
export async function timeInTurns(runs, steps) {
  const times = steps.map(() => []);
  for (let run = 0; run < runs; run += 1) {
    for (const [s, step] of steps.entries()) {
      const start = performance.now();
      await step(run);
      times[s].push(performance.now() - start);
    }
  }
  return times.map(median);
}

/// Format milliseconds for the results table.
export const ms = (value) => `${value < 10 ? value.toFixed(2) : value.toFixed(0)} ms`;

/// Format a size in bytes for the results table.
export function bytes(count) {
  if (count >= 1048576) return `${(count / 1048576).toFixed(2)} MiB`;
  return `${(count / 1024).toFixed(1)} KiB`;
}

// bench/run gathers these rows into bench/RESULTS.md.
/// Print one row of the results table: the figure, ours, the baseline and ours / baseline.
export function printRow(figure, ours, baseline = '—', ratio = null) {
  const shown = typeof ratio !== 'number' ? '—' : ratio < 0.1 ? ratio.toPrecision(2) : ratio.toFixed(2);
  console.log(`| ${figure} | ${ours} | ${baseline} | ${shown} |`);
}
