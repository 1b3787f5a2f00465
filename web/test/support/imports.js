// The import lines of the page's modules, read as text: which module imports which.
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';

const IMPORT = /(?:^|[\s;])(?:import|export)\s[^'"]*?from\s*['"](\.{1,2}\/[^'"]+)['"]|(?:^|[\s;(])import\s*\(?\s*['"](\.{1,2}\/[^'"]+)['"]/g;

function modulesUnder(folder, out = []) {
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) modulesUnder(path, out);
    else if (/\.m?js$/.test(name) && !name.endsWith('.generated.js')) out.push(path);
  }
  return out;
}

/// Read every module under `root`'s given folders: a Map of path (relative to root) → imported paths.
export function importGraph(root, folders) {
  const graph = new Map();
  for (const folder of folders) {
    for (const file of modulesUnder(join(root, folder))) {
      const text = readFileSync(file, 'utf8');
      const targets = [...text.matchAll(IMPORT)].map((m) => relative(root, resolve(dirname(file), m[1] ?? m[2])));
      graph.set(relative(root, file), targets);
    }
  }
  return graph;
}

/// List the imports that point up a floor: floors are top folders, lowest first.
export function upwardImports(graph, floors) {
  const floorOf = (path) => floors.indexOf(path.split('/')[0]);
  const found = [];
  for (const [from, targets] of graph) {
    for (const to of targets) if (floorOf(to) > floorOf(from)) found.push(`${from} → ${to}`);
  }
  return found;
}

/// List the import loops, each as its modules in order, one entry per loop found by a depth-first walk.
export function importLoops(graph) {
  const loops = [];
  const done = new Set();
  const path = [];
  const onPath = new Set();
  const visit = (node) => {
    if (onPath.has(node)) {
      loops.push(path.slice(path.indexOf(node)));
      return;
    }
    if (done.has(node) || !graph.has(node)) return;
    path.push(node);
    onPath.add(node);
    for (const next of graph.get(node)) visit(next);
    path.pop();
    onPath.delete(node);
    done.add(node);
  };
  for (const node of graph.keys()) visit(node);
  return loops;
}
