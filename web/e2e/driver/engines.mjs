// Editor tests written once and run in each engine they concern: Chromium
// always, the real program (WebKitGTK) too when a test is engine-sensitive.
// LOOMWELL_ENGINES lists the engines of this run ("chromium" unless told);
// host/tests/page-webkit.sh runs the "webkit" ones under Xvfb.
import { test, after } from 'node:test';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { ChromiumEngine } from './chromium.mjs';
import { ProgramEngine } from './webkit.mjs';

const builtFolder = process.env.LOOMWELL_WEB_BUILD ?? join(dirname(fileURLToPath(import.meta.url)), '../../../build/web');
const engineNames = (process.env.LOOMWELL_ENGINES ?? 'chromium').split(',').filter(Boolean);
const makers = {
  chromium: () => new ChromiumEngine(builtFolder),
  webkit: () => new ProgramEngine(process.env.LOOMWELL_AUTOMATION_PROGRAM),
};
for (const name of engineNames) {
  if (!makers[name]) throw new Error(`Unknown engine "${name}" in LOOMWELL_ENGINES`);
}
const engines = new Map();
after(() => Promise.all([...engines.values()].map((engine) => engine.stop())));

function engine(name) {
  if (!engines.has(name)) engines.set(name, makers[name]());
  return engines.get(name);
}

// Register one test per engine, each with a freshly opened editor that is closed afterwards.
function register(name, names, fn, skip = false) {
  for (const engineName of names) {
    test(`${name} [${engineName}]`, { skip }, async (t) => {
      const editor = await engine(engineName).open();
      try {
        await fn(editor, t);
      } finally {
        await editor.close();
      }
    });
  }
}

/// Declare an editor test: fn(editor, t) runs in Chromium, and in the real program too when engineSensitive.
export function editorTest(name, fn, { engineSensitive = false } = {}) {
  register(name, engineNames.filter((n) => n === 'chromium' || (engineSensitive && n === 'webkit')), fn);
}

/// Declare a desktop flow: fn(program, t) runs only in the real program, whose driver adds
/// windowTitle(), restart(args) with command-line arguments and crashAndRestart().
export function desktopTest(name, fn, { skip = false } = {}) {
  register(name, engineNames.filter((n) => n === 'webkit'), fn, skip);
}
