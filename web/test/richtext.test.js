import test from 'node:test';
import assert from 'node:assert/strict';
import './support/dom.js';
import { sanitise } from '../document/richtext.js';
import { displayText, flattenLists } from '../document/richtext-lines.js';
import { storedFormProblems } from './support/richtext-corpus.js';

test('the sanitiser keeps the stored subset and drops the rest', () => {
  const cases = [
    ['<p>One</p><p>Two</p>', 'One<br>Two'],
    ['<b></b>word', 'word'],
    ['<script>alert(1)</script>word', 'word'],
    ['<font color="#ABCDEF">blue</font>', '<span style="color:#abcdef">blue</span>'],
    ['<font color="red">red</font>', 'red'],
    ['<span style="color: rgb(255, 0, 0); font-weight: 400">x</span>', '<span style="color:#ff0000;font-weight:normal">x</span>'],
    ['<span style="font-weight:700">x</span>', '<strong>x</strong>'],
    ['<span style="font-weight:400">x</span>', '<span style="font-weight:normal">x</span>'],
    ['<span style="font-weight:bolder;color:#00000080">x</span>', '<span style="color:#00000080"><strong>x</strong></span>'],
    ['<font color="#111" style="color:#222">x</font>', '<span style="color:#222222">x</span>'],
    ['<font color="#111" style="color:blue">x</font>', '<span style="color:#111111">x</span>'],
    ['<b>bold</b> <i>it</i> <em>em</em>', '<strong>bold</strong> <em>it</em> <em>em</em>'],
    ['a &amp; b < c "d" \'e\'', 'a &amp; b &lt; c &quot;d&quot; &#39;e&#39;'],
    ['one<br>two', 'one<br>two'],
    ['<a href="javascript:alert(1)">words</a>', 'words'],
    ['<a href="page:pg-2">page</a>', '<a href="page:pg-2">page</a>'],
    ['<a href="about.html#team">team</a>', '<a href="about.html#team">team</a>'],
    ['<a href="https://x.y/?a=1&amp;b=2">q</a>', '<a href="https://x.y/?a=1&amp;b=2">q</a>'],
    ['<a href="#x"></a>after', 'after'],
    ['<a href="#x" style="color:#f00">red</a>', '<a href="#x"><span style="color:#ff0000">red</span></a>'],
    ['<a href="#x" data-color="#FF0000" data-line="never" data-weight="bold">x</a>',
      '<a href="#x" data-color="#ff0000" data-line="never" data-weight="bold" style="color:#ff0000;font-weight:bold">x</a>'],
    ['<a href="#x" data-line="sometimes" data-weight="heavy">x</a>', '<a href="#x">x</a>'],
    ['<a href="#x" data-line="hover" style="color:#00f">x</a>', '<a href="#x" data-line="hover">x</a>'],
    ['<a data-line="hover" style="color:#00f">x</a>', '<span style="color:#0000ff">x</span>'],
    ['<div>Intro<ul><li>A</li><li>B</li></ul></div>', 'Intro<ul><li>A</li><li>B</li></ul>'],
    ['<ul><li>A</li>loose <b>text</b><li>B</li></ul>', '<ul><li>A</li><li>loose <strong>text</strong></li><li>B</li></ul>'],
    ['<ul><li>A</li><li><br></li></ul>', '<ul><li>A</li></ul>'],
    ['<ul><li>A<br><br></li></ul>', '<ul><li>A</li></ul>'],
    ['<ul><li> </li></ul>', ''],
    ['<ol><li>A<ul><li>B</li></ul></li></ol>', '<ol><li>A<br>B</li></ol>'],
    ['<b>x<ul><li>A</li></ul>y</b>', '<strong>x</strong><ul><li><strong>A</strong></li></ul><strong>y</strong>'],
    ['<p>Lead</p><div><ul><li>A</li></ul></div>', 'Lead<br><ul><li>A</li></ul>'],
    ['<p>a</p><div><p>b</p><ul><li>c</li></ul></div>', 'a<br><br>b<ul><li>c</li></ul>'],
    ['<h1>Title</h1><u>under</u>', 'Titleunder'],
    ['<!-- note -->x', 'x'],
    ['', ''],
  ];
  for (const [input, expected] of cases) assert.equal(sanitise(input), expected, input);
});

test('the sanitiser never fails: missing, odd and deeply nested input give the stored form', () => {
  for (const input of [undefined, null, 42, {}, '<b>'.repeat(3000) + 'deep', '<i>'.repeat(30000) + 'deeper', '<'.repeat(1000), 'x'.repeat(200000)]) {
    const output = sanitise(input);
    assert.equal(typeof output, 'string');
    assert.deepEqual(storedFormProblems(output), [], String(input).slice(0, 40));
  }
});

test('sanitising stored text again changes nothing', () => {
  for (const input of ['<p>One</p><div>Two<ol><li><i>A</i></li></ol>tail</div>',
    '<font color="rgba(1,2,3,.5)"><b>x</b></font>', '<a href="#s" data-color="#123456">y</a>']) {
    const once = sanitise(input);
    assert.equal(sanitise(once), once, input);
  }
});

test('lists flatten into lines for headings', () => {
  assert.equal(flattenLists('Intro<ul><li>A</li><li>B<br></li></ul>'), 'Intro<br>A<br>B');
  assert.equal(flattenLists('<ol><li>A</li></ol>tail'), 'A<br>tail');
  assert.equal(flattenLists('no list<br>'), 'no list<br>');
  const element = (variant) => ({ type: 'text', props: { variant, text: '<div>Intro<ul><li>A</li><li>B</li></ul></div>' } });
  assert.equal(displayText(element('heading')), 'Intro<br>A<br>B');
  assert.equal(displayText(element('subheading')), 'Intro<br>A<br>B');
  assert.equal(displayText(element('body')), 'Intro<ul><li>A</li><li>B</li></ul>');
  assert.equal(displayText({}), '');
});

test('text too deep or too long to parse keeps its words and line breaks as plain text, stably', () => {
  const deep = '<b>'.repeat(101) + 'Tom &amp; Jerry<br>2 &lt; 3 <i>x</i>';
  assert.equal(sanitise(deep), 'Tom &amp; Jerry<br>2 &lt; 3 x');
  const long = 'Fresh <b>bread</b> &#233;<br>'.repeat(20_000);
  const once = sanitise(long);
  assert.ok(once.startsWith('Fresh bread é<br>Fresh bread é<br>'), once.slice(0, 40));
  assert.deepEqual(storedFormProblems(once.slice(0, once.indexOf('<br>', 900))), []);
  assert.equal(sanitise(once), once);
  assert.equal(sanitise('<p>x</p>'.repeat(90)), Array(90).fill('x').join('<br>'));
});
