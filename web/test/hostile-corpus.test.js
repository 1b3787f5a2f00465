// The crafted-file corpus through reading, the canvas's drawing and the export: nothing in the
// drawn or exported markup can run script or load from elsewhere, and every exported page is
// valid HTML. The editor itself opens the same corpus in both engines (e2e/hostile-engines).
import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { HtmlValidate } from 'html-validate';
import { readDocument } from '../document/read.js';
import { pageList } from '../document/tree.js';
import { canvasStyleRules, renderPageBody } from '../render/index.js';
import { exportFileSet } from '../export/files.js';
import { corpusText, hostileCorpus } from './support/hostile-corpus.js';

const trap = 'http://127.0.0.1:9/trap';
const corpus = hostileCorpus({ trap });
// The 50 MB files take minutes to draw in jsdom; both engines open the one with a 50 MB picture address.
const belowHuge = corpus.filter((file) => !file.recipe);
const validator = new HtmlValidate({ extends: ['html-validate:standard'] });
const runnable = new Set(['SCRIPT', 'IFRAME', 'OBJECT', 'EMBED', 'FRAME', 'BASE', 'FORM', 'META']);
const addressAttributes = ['href', 'src', 'srcset', 'action', 'formaction', 'xlink:href', 'poster', 'data'];
// Attributes whose address the engine loads at once; a link's address loads only when followed.
const loadingAttributes = ['src', 'srcset', 'poster', 'data', 'background', 'style'];
const trapHost = '127.0.0.1:9';

// A page's description meta and its business data (JSON that parses whole) run nothing.
function harmless(node) {
  if (node.tagName === 'META') return !node.hasAttribute('http-equiv');
  if (node.tagName !== 'SCRIPT' || node.getAttribute('type') !== 'application/ld+json') return false;
  try {
    JSON.parse(node.textContent);
    return true;
  } catch {
    return false;
  }
}

/// List what in drawn markup could run script or load from outside the page.
function dangers(html, where) {
  const found = [];
  const dom = new DOMParser().parseFromString(html, 'text/html');
  for (const node of dom.querySelectorAll('*')) {
    if (['STYLE', 'LINK'].includes(node.tagName) && node.outerHTML.includes(trapHost)) found.push(`${where}: <${node.tagName.toLowerCase()}> loads the trap`);
    if (runnable.has(node.tagName) && !harmless(node)) found.push(`${where}: <${node.tagName.toLowerCase()}>`);
    for (const { name, value } of node.attributes) {
      if (name.startsWith('on')) found.push(`${where}: ${name} on <${node.tagName.toLowerCase()}>`);
      if (loadingAttributes.includes(name) && value.includes(trapHost)) found.push(`${where}: ${name} loads the trap`);
      if (addressAttributes.includes(name) && /^\s*((javascript|vbscript):|data:text)/i.test(value.replace(/[\0-\x1f]/g, ''))) found.push(`${where}: ${name}=${value.slice(0, 60)}`);
    }
  }
  return found;
}

// Read a corpus file and make every page as the canvas and the export draw it; gives the findings
// and the exported files. Both tests below use each file's result, so it is made once.
const drawn = new Map();
function drawEverything(file) {
  if (!drawn.has(file)) drawn.set(file, drawAll(file));
  return drawn.get(file);
}

function drawAll(file) {
  const { doc } = readDocument(corpusText(file));
  if (!doc) return { findings: [], files: [] };
  const findings = [];
  for (const page of pageList(doc)) {
    findings.push(...dangers(renderPageBody(doc, page, { editing: true }), `${file.name} canvas`));
  }
  if (JSON.stringify(canvasStyleRules(doc)).includes(trapHost)) findings.push(`${file.name}: canvas styles load the trap`);
  const files = exportFileSet(doc);
  for (const { name, data } of files) {
    if (name.endsWith('.html')) findings.push(...dangers(data, `${file.name} ${name}`));
    if (name.endsWith('.css') && data.includes(trapHost)) findings.push(`${file.name} ${name}: loads the trap`);
  }
  return { findings, files };
}

test('the corpus holds at least 200 files of every kind, the same each time', () => {
  assert.ok(corpus.length >= 200, `${corpus.length} files`);
  const kinds = new Set(corpus.map((file) => file.kind));
  assert.deepEqual([...kinds], ['payloads in every field', 'wrong types', 'deep nesting', 'duplicate ids', '"__proto__" keys',
    'unpaired surrogates', 'odd shapes', 'a 50 MB string']);
  assert.deepEqual(hostileCorpus({ trap }).map((file) => file.text ?? file.recipe.tail), corpus.map((file) => file.text ?? file.recipe.tail));
});

test('no file draws anything that runs or loads from elsewhere, on the canvas or in the export', { timeout: 600_000 }, () => {
  const findings = belowHuge.flatMap((file) => drawEverything(file).findings);
  assert.deepEqual(findings.slice(0, 20), []);
  assert.equal(Object.prototype.polluted, undefined, 'the "__proto__" keys stayed keys');
});

test('every exported page of every file below 50 MB is valid HTML', { timeout: 600_000 }, async () => {
  const problems = [];
  for (const file of belowHuge) {
    for (const { name, data } of drawEverything(file).files.filter((each) => each.name.endsWith('.html'))) {
      const report = await validator.validateString(data, name);
      for (const { messages } of report.results) {
        problems.push(...messages.map((m) => `${file.name} ${name}:${m.line}:${m.column} ${m.ruleId} ${m.message}`));
      }
    }
  }
  assert.deepEqual(problems.slice(0, 20), []);
});
