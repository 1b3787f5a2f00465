// Seeded random changes to documents, shared by the fuzz tests and the hostile-file corpus.
import { deepCopy } from '../../document/copy.js';

/// Make a small seeded generator of fractions in [0, 1), so a failure can be replayed.
export function random(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/// Holds values of the wrong type or shape for any place in a document.
export const junk = [null, true, 0, -1, 7, 2.5, 1e308, '', ' ', 'x', '<script>alert(1)</script>', 'page:', '#', [], {}, [null],
  { type: 'card' }, { id: 'el-a' }, 'x'.repeat(20000), ['x', 1, {}], { __proto__: null, toString: 1 }];

function paths(value, path = [], found = []) {
  found.push(path);
  if (typeof value === 'object' && value !== null) for (const key of Object.keys(value)) paths(value[key], [...path, key], found);
  return found;
}

/// Change one to four random places of a document in place (delete, append or replace with junk); gives the document.
export function mutate(doc, next, values = junk) {
  const all = paths(doc).filter((p) => p.length > 0);
  const count = 1 + Math.floor(next() * 4);
  for (let i = 0; i < count; i++) {
    const path = all[Math.floor(next() * all.length)];
    let parent = doc;
    for (const key of path.slice(0, -1)) parent = parent?.[key];
    if (typeof parent !== 'object' || parent === null) continue;
    const key = path.at(-1);
    const roll = next();
    if (roll < 0.3 && !Array.isArray(parent)) delete parent[key];
    else if (roll < 0.5 && Array.isArray(parent[key])) parent[key].push(deepCopy(values[Math.floor(next() * values.length)]));
    else parent[key] = deepCopy(values[Math.floor(next() * values.length)]);
  }
  return doc;
}
