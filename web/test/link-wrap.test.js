// Wrapping a selection in links, on jsdom: the selection is marked in each case's HTML by "[" and "]".
import test from 'node:test';
import assert from 'node:assert/strict';
import { JSDOM } from 'jsdom';
import { wrapRangeInLinks } from '../editor/ui/link-wrap.js';

// Build the root from marked HTML and the range the marks stand for.
function markedRoot(html) {
  const { document } = new JSDOM('<!doctype html><body></body>').window;
  const root = document.createElement('div');
  root.innerHTML = html;
  document.body.append(root);
  const range = document.createRange();
  const walker = document.createTreeWalker(root, 4);
  const marks = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    for (let at = node.data.search(/[[\]]/); at >= 0; at = node.data.search(/[[\]]/)) {
      marks.push({ node, at, mark: node.data[at] });
      node.deleteData(at, 1);
    }
  }
  const start = marks.find((m) => m.mark === '[');
  const end = marks.find((m) => m.mark === ']');
  range.setStart(start.node, start.at);
  range.setEnd(end.node, end.at);
  return { root, range };
}

const cases = [
  ['plain words', 'Call [us today] please', 'Call <a href="X">us today</a> please', 1],
  ['across bold: the bold part wrapped inside its bold', 'One [two <b>three] four</b>', 'One <a href="X">two </a><b><a href="X">three</a> four</b>', 2],
  ['a whole bold word joins the plain words before it', 'One [two <b>three</b>] four', 'One <a href="X">two <b>three</b></a> four', 1],
  ['bold with a line break inside is not wrapped whole', '[a <b>b<br>c</b>]', '<a href="X">a </a><b><a href="X">b</a><br><a href="X">c</a></b>', 3],
  ['inside a list, one link per item, none around the list', '<ul>\n<li>Al[pha</li>\n<li>Be]ta</li>\n</ul>', '<ul>\n<li>Al<a href="X">pha</a></li>\n<li><a href="X">Be</a>ta</li>\n</ul>', 2],
  ['partly inside another link: one new link, the rest of the old one stays',
    'Call [us <a href="tel:1">at] home</a>', 'Call <a href="X">us at</a><a href="tel:1"> home</a>', 1],
  ['across two existing links: one new link, both old ones keep their outer words', '<a href="tel:1">o[ne</a> and <a href="tel:2">tw]o</a>',
    '<a href="tel:1">o</a><a href="X">ne and tw</a><a href="tel:2">o</a>', 1],
  ['inside a bold link: the copy of the bold goes into the new link', '<a href="tel:1"><b>a[b]c</b></a>',
    '<a href="tel:1"><b>a</b></a><a href="X"><b>b</b></a><a href="tel:1"><b>c</b></a>', 1],
  ['a link to the same address that follows is taken in', '[one] <a href="X">two</a>', '<a href="X">one</a> <a href="X">two</a>', 1],
  ['a link to the same address right after is taken in', '[one]<a href="X">two</a>', '<a href="X">onetwo</a>', 1],
];

for (const [name, html, expected, count] of cases) {
  test(`wrapping in links: ${name}`, () => {
    const { root, range } = markedRoot(html);
    const links = wrapRangeInLinks(root, range, 'X');
    assert.equal(root.innerHTML, expected);
    assert.equal(links.length, count);
    assert.ok(links.every((link) => root.contains(link) && link.getAttribute('href') === 'X'));
  });
}

test('wrapping in links: nothing for a collapsed range or one outside the root', () => {
  const { root, range } = markedRoot('Call [us] now');
  range.collapse(true);
  assert.deepEqual(wrapRangeInLinks(root, range, 'X'), []);
  const outside = markedRoot('[elsewhere]');
  assert.deepEqual(wrapRangeInLinks(root, outside.range, 'X'), []);
  assert.equal(root.innerHTML, 'Call us now');
});
