// Which subsets of the font files a site's words need: latin always, the others only when
// some word holds one of their letters.
import { FONT_SUBSETS } from './faces.js';

// A unicode-range text as a list of [low, high] code points.
function parseRange(range) {
  return range.split(',').map((part) => {
    const [low, high = low] = part.replace('U+', '').split('-');
    return [parseInt(low, 16), parseInt(high, 16)];
  });
}

const ranges = new Map(FONT_SUBSETS.map((subset) => [subset.id, parseRange(subset.range)]));

const inRange = (code, id) => ranges.get(id).some(([low, high]) => code >= low && code <= high);

// Every string of a document value but pictures, which hold no words.
function* wordsOf(value) {
  if (typeof value === 'string') {
    if (!value.startsWith('data:')) yield value;
  } else if (value && typeof value === 'object') {
    for (const item of Object.values(value)) yield* wordsOf(item);
  }
}

// Adds to `needed` the ids of the subsets beyond latin that the letters of a text fall in.
function addSubsetsOf(text, needed) {
  for (const char of text) {
    const code = char.codePointAt(0);
    if (code < 0x100 || inRange(code, 'latin')) continue;
    for (const { id } of FONT_SUBSETS) if (inRange(code, id)) needed.add(id);
  }
}

/// List the subset ids beyond latin that the letters of a text need, in table order.
export function textSubsets(text) {
  const needed = new Set();
  addSubsetsOf(String(text ?? ''), needed);
  return FONT_SUBSETS.filter((subset) => needed.has(subset.id)).map((subset) => subset.id);
}

/// List the subset ids a site's words need, in table order; latin is always among them.
export function subsetsNeeded(doc) {
  const needed = new Set(['latin']);
  for (const text of wordsOf(doc?.site)) {
    addSubsetsOf(text, needed);
    if (needed.size === FONT_SUBSETS.length) break;
  }
  return FONT_SUBSETS.filter((subset) => needed.has(subset.id)).map((subset) => subset.id);
}
