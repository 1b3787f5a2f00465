import test from 'node:test';
import assert from 'node:assert/strict';
import { isPicture, placeholderPicture, readPicture } from '../document/pictures.js';

const enc = (svg) => 'data:image/svg+xml;utf8,' + encodeURIComponent(svg);
const b64 = (svg) => 'data:image/svg+xml;base64,' + Buffer.from(svg).toString('base64');
const X = 'xmlns="http://www.w3.org/2000/svg"';

// Each picture with whether it passes: drawings do, anything that runs, reaches out or is not understood does not.
const cases = [
  [placeholderPicture('Latte & "Art" <1>', '#e7ddcf', '#7a5c3e'), true],
  [enc(`<?xml version="1.0" encoding="UTF-8"?>\n<!-- drawn --><svg ${X} viewBox="0 0 10 10"><g fill="red"><path d="M0 0h10v10z"/><circle cx="5" cy="5" r="2" fill="url(#g)"/></g><defs><linearGradient id="g"><stop offset="0" stop-color="#fff"/></linearGradient></defs></svg>`), true],
  [b64(`<svg ${X} xmlns:xlink="http://www.w3.org/1999/xlink"><image width="4" height="4" xlink:href="data:image/png;base64,iVBORw0KGgo="/><use href="#a"/></svg>`), true],
  [enc(`<svg ${X}><script>alert(1)</script></svg>`), false],
  [enc(`<svg ${X} onload="alert(1)"><rect/></svg>`), false],
  [enc(`<svg ${X}><foreignObject><div xmlns="http://www.w3.org/1999/xhtml">x</div></foreignObject></svg>`), false],
  [enc(`<svg ${X}><image href="https://example.com/x.png"/></svg>`), false],
  [enc(`<svg ${X}><use href="https://example.com/x.svg#a"/></svg>`), false],
  [enc(`<svg ${X}><rect fill="url(https://example.com/p.svg#x)"/></svg>`), false],
  [enc(`<svg ${X}><rect style="fill:red"/></svg>`), false],
  [enc(`<svg ${X}><a href="javascript:alert(1)"><rect/></a></svg>`), false],
  [enc(`<svg ${X}><animate attributeName="href" to="javascript:alert(1)"/></svg>`), false],
  [enc(`<!DOCTYPE svg [<!ENTITY x "y">]><svg ${X}/>`), false],
  [enc(`<svg ${X}><x:script xmlns:x="http://www.w3.org/2000/svg">alert(1)</x:script></svg>`), false],
  [enc(`<svg xmlns="http://www.w3.org/1999/xhtml"><rect/></svg>`), false],
  [enc(`<svg ${X}><rect/></svg><svg ${X}/>`), false],
  [enc(`<svg ${X}><image href="data:image/svg+xml;base64,PHN2Zz4="/></svg>`), false],
  [enc(`<svg ${X}><text>&nbsp;</text></svg>`), false],
  [enc(`<svg ${X}><![CDATA[x]]></svg>`), false],
  [enc(`<svg ${X}><rect></svg>`), false],
  ['data:image/svg+xml;utf8,%E0%A4%A', false],
  ['data:image/png;base64,iVBORw0KGgo=', true],
];

test('an SVG picture counts only when it is a plain drawing', () => {
  for (const [uri, passes] of cases) assert.equal(isPicture(uri), passes, uri.slice(0, 160));
});

test('the program\'s own placeholders pass unchanged, and a refused SVG reads as no picture', () => {
  const placeholder = placeholderPicture('Storefront', '#dce7df', '#3e6a52');
  assert.equal(readPicture(placeholder), placeholder);
  assert.equal(readPicture(enc(`<svg ${X}><script>alert(1)</script></svg>`)), '');
});
