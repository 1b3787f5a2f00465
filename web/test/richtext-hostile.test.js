import test from 'node:test';
import assert from 'node:assert/strict';
import './support/dom.js';
import { sanitise } from '../document/richtext.js';
import { hostileInputs, storedFormProblems } from './support/richtext-corpus.js';

test('hostile HTML comes out in the stored form, with no script, handler or unsafe link', () => {
  for (const input of hostileInputs) {
    const output = sanitise(input);
    assert.deepEqual(storedFormProblems(output), [], `${input} → ${output}`);
    assert.doesNotMatch(output, /<(?!\/?(?:br|strong|em|span|a|ul|ol|li)\b)/i, input);
    assert.doesNotMatch(output, /javascript:|vbscript:|data:/i, input);
    for (const tag of output.match(/<[^>]*>/g) ?? []) assert.doesNotMatch(tag.replace(/"[^"]*"/g, '""'), /\son\w+=/i, input);
  }
});

test('the checker of the stored form catches what it should', () => {
  const broken = ['<img src=x>', '<b>x</b>', '<span>x</span>', '<a href="javascript:x">x</a>', '<strong>x',
    '<strong><ul><li>x</li></ul></strong>', '<li>x</li>', '<ul>x</ul>', '<strong></strong>', 'a"b', '<!-- -->'];
  for (const html of broken) assert.notDeepEqual(storedFormProblems(html), [], html);
});
