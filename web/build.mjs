// Bundles the editor page and the picker page into self-contained HTML files:
//   node build.mjs [output folder]   (default ../build/web)
import { build } from 'esbuild';
import { existsSync } from 'node:fs';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { spawnSync } from 'node:child_process';

const here = dirname(fileURLToPath(import.meta.url));
const out = resolve(process.argv[2] ?? join(here, '../build/web'));

// Generated modules (font data, sample pictures) must exist before anything imports them.
for (const tool of ['tools/font-data.mjs', 'tools/photo-data.mjs']) {
  const script = join(here, tool);
  if (!existsSync(script)) continue;
  const run = spawnSync(process.execPath, [script], { cwd: here, stdio: 'inherit' });
  if (run.status !== 0) process.exit(run.status ?? 1);
}

// In the page, the data Node reads from the generated modules comes from inert blocks of the page
// itself: these modules are bundled in place of the ones that import the generated modules.
const PAGE_SWAPS = new Map([
  ['render/fonts/data.js', 'editor/page-data/font-data.js'],
  ['document/templates/sample-photos.js', 'editor/page-data/sample-photos.js'],
].map(([module, swap]) => [join(here, module), join(here, swap)]));

const pageSwaps = {
  name: 'page-swaps',
  setup(build) {
    build.onResolve({ filter: /\.js$/ }, ({ path, resolveDir }) => {
      const swap = PAGE_SWAPS.get(resolve(resolveDir, path));
      return swap ? { path: swap } : undefined;
    });
  },
};

async function bundle(entry) {
  const result = await build({
    entryPoints: [join(here, entry)],
    bundle: true,
    format: 'esm',
    minify: true,
    write: false,
    target: ['safari16', 'chrome120'],
    loader: { '.css': 'text' },
    legalComments: 'none',
    plugins: [pageSwaps],
  });
  // An inline script ends at the first "</script", wherever it stands.
  return result.outputFiles[0].text.replaceAll('</script', '<\\/script');
}

// An inline style element ends at the first "</style", wherever it stands.
async function styleText(path) {
  return (await readFile(path, 'utf8')).replaceAll('</style', '<\\/style');
}

// Replace each style sheet link and module script tag of a page by its text, inline, and put
// the data blocks (if any) at the end of its body.
async function inlinePage(page, target, blocks = '') {
  // Before the inlining: the inlined script holds "</body>" in its own texts.
  let html = (await readFile(join(here, page), 'utf8')).replace('</body>', () => `${blocks}</body>`);
  for (const [tag, href] of html.matchAll(/<link rel="stylesheet" href="([^"]+)">/g)) {
    const css = await styleText(join(here, dirname(page), href));
    html = html.replace(tag, () => `<style>${css}</style>`);
  }
  for (const [tag, src] of html.matchAll(/<script type="module" src="([^"]+)"><\/script>/g)) {
    const script = await bundle(join(dirname(page), src));
    html = html.replace(tag, () => `<script type="module">${script}</script>`);
  }
  await writeFile(join(out, target), html);
}

await mkdir(out, { recursive: true });
// The blocks come from the generated modules, which exist only from here on.
const { dataBlocks } = await import(pathToFileURL(join(here, 'tools/data-blocks.mjs')).href);
await inlinePage('index.html', 'index.html', dataBlocks());
await inlinePage('host/picker.html', 'picker.html');
