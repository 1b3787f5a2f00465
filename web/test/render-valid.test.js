import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { HtmlValidate } from 'html-validate';
import { exportFileSet } from '../export/files.js';
import { renderPageBody } from '../render/index.js';
import { cafeSite, shopSite } from './render-fixtures.js';

const validator = new HtmlValidate({ extends: ['html-validate:standard'] });

test('every exported page of the fixture sites is valid HTML', async () => {
  for (const doc of [cafeSite(), shopSite()]) {
    for (const file of exportFileSet(doc).filter((f) => f.name.endsWith('.html'))) {
      const report = await validator.validateString(file.data, file.name);
      const messages = report.results.flatMap((r) => r.messages.map((m) => `${file.name}:${m.line}:${m.column} ${m.ruleId} ${m.message}`));
      assert.deepEqual(messages, [], messages.join('\n'));
    }
  }
});

test('the fixture pages render the same text twice, in both modes', () => {
  for (const make of [cafeSite, shopSite]) {
    for (const editing of [false, true]) {
      const first = make();
      const pages = first.site.pages.map((page) => renderPageBody(first, page, { editing }));
      const second = make();
      assert.deepEqual(second.site.pages.map((page) => renderPageBody(second, page, { editing })), pages);
    }
  }
});
