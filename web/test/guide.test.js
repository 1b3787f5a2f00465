// The user guide shipped beside the program: valid HTML, every contents link lands on its
// part, and nothing is fetched from outside (it must read the same offline).
import test from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { HtmlValidate } from 'html-validate';

const guide = await readFile(new URL('../../docs/Start-Here.html', import.meta.url), 'utf8');

test('the guide is valid HTML whose anchors all land and which loads nothing from outside', async () => {
  const report = await new HtmlValidate({ extends: ['html-validate:standard'] }).validateString(guide);
  assert.deepEqual(report.results.flatMap((result) => result.messages.map((m) => `${m.line}: ${m.message}`)), []);
  const ids = new Set([...guide.matchAll(/\sid="([^"]+)"/g)].map((m) => m[1]));
  const anchors = [...guide.matchAll(/href="#([^"]*)"/g)].map((m) => m[1]);
  assert.ok(anchors.length >= 13);
  assert.deepEqual(anchors.filter((anchor) => !ids.has(anchor)), []);
  assert.deepEqual([...guide.matchAll(/\s(?:src|href)="((?:https?:)?\/\/[^"]*)"/g)].map((m) => m[1]), []);
  // The export messages send people to this part by name.
  assert.match(guide, /<h2 id="getting-online">[^<]*Getting online<\/h2>/);
});
