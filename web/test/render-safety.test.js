import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { renderPageBody } from '../render/index.js';

// A crafted project file: every id, source, address and word tries to break out of its place.
const evil = '"><script>alert(1)</script><b onclick="x" \'';
const badPhoto = "data:image/png;base64,AAAA'); background:url(https://tracker.example/x) ; color:red; x:url('\"><img src=x onerror=alert(1)>\\";
const badSource = `data:image/png;base64,AAAA" onerror="alert(1)`;

const hostile = {
  site: {
    settings: {
      siteName: evil,
      social: { instagram: evil, facebook: `https://facebook.com/${evil}` },
      nav: {
        enabled: true,
        extraLinks: [{ text: evil, link: `https://a.example/${evil}` }],
        button: { show: true, text: evil, link: `https://b.example/${evil}` },
      },
    },
    pages: [
      {
        id: evil, name: evil, inNav: true, navLabel: evil,
        sections: [{
          id: evil, inNav: true, navLabel: evil,
          background: { type: 'image', image: badPhoto, value: evil, focal: evil, overlay: { color: evil, strength: evil } },
          rows: [{
            id: evil,
            elements: [
              { id: evil, type: 'image', props: { src: badSource, alt: evil, link: `https://c.example/${evil}`, openInNewTab: true } },
              { id: evil, type: 'text', props: { text: evil, color: evil, font: evil } },
              { id: evil, type: 'button', props: { text: evil, link: `page:${evil}`, look: { color: evil, font: evil, shape: evil } } },
              {
                id: evil, type: 'card',
                props: { background: { type: 'image', image: badPhoto }, children: [{ id: evil, type: 'social', props: { color: evil } }] },
              },
            ],
          }],
        }],
      },
      { id: 'pg-2', name: 'Two', sections: [{ id: 'sec-2', sectionType: 'footer' }] },
    ],
  },
};

function parse(html) {
  return new DOMParser().parseFromString(`<!DOCTYPE html><body>${html}</body>`, 'text/html');
}

function assertContained(html) {
  const dom = parse(html);
  assert.equal(dom.querySelectorAll('script').length, 0, 'no script element');
  for (const node of dom.querySelectorAll('*')) {
    for (const attr of node.attributes) assert.ok(!attr.name.startsWith('on'), `no ${attr.name} on ${node.tagName}`);
  }
  assert.equal(dom.querySelectorAll('img').length, 1, 'only the picture is an img');
  return dom;
}

const options = [
  { editing: false },
  { editing: true, selection: { kind: 'element', id: evil }, drag: { kind: 'move-element', id: evil } },
  { editing: true, drag: { kind: 'move-row', id: evil } },
];

test('hostile ids, words and sources stay inside their attributes and elements', () => {
  for (const option of options) {
    const dom = assertContained(renderPageBody(hostile, hostile.site.pages[0], option));
    const section = dom.querySelector('section');
    if (option.editing) assert.equal(section.getAttribute('data-section-id'), evil);
    else assert.equal(section.id, evil);
    assert.equal(dom.querySelector('img').getAttribute('src'), badSource, 'the source is written whole, as an attribute');
    if (option.editing) {
      assert.ok([...dom.querySelectorAll('[data-el-id]')].every((el) => el.getAttribute('data-el-id') === evil));
      assert.equal(dom.querySelector('[data-row-id]').getAttribute('data-row-id'), evil);
    }
  }
});

test('a background photo address cannot end its url() or the style attribute', () => {
  const dom = parse(renderPageBody(hostile, hostile.site.pages[0], { editing: false }));
  const styles = [dom.querySelector('section'), dom.querySelector('.cw-el-card')].map((el) => el.getAttribute('style'));
  for (const style of styles) {
    const urls = style.match(/url\(/g);
    assert.equal(urls.length, 1, style);
    const inside = /url\('([^']*)'\)/.exec(style);
    assert.ok(inside, style);
    assert.doesNotMatch(inside[1], /['"()\\\s]/);
    assert.ok(style.endsWith("background-size:cover;background-position:center center;"), style);
    assert.equal(decodeURIComponent(inside[1]), badPhoto, 'the address still names the same picture');
  }
});

test('hostile addresses become links only when they pass the filters', () => {
  const doc = structuredClone(hostile);
  const [imageEl] = doc.site.pages[0].sections[0].rows[0].elements;
  imageEl.props.link = 'javascript:alert(1)';
  doc.site.settings.nav.extraLinks = [{ text: 'x', link: 'javascript:alert(1)' }];
  doc.site.settings.social = { instagram: 'javascript:alert(1)', x: 'JAVASCRIPT:alert(1)' };
  const dom = parse(renderPageBody(doc, doc.site.pages[0]));
  const hrefs = [...dom.querySelectorAll('[href]')].map((a) => a.getAttribute('href'));
  assert.ok(hrefs.length >= 5);
  for (const href of hrefs) assert.match(href, /^(https:\/\/|#|[a-z0-9-]+\.html)/, href);
  assert.ok(hrefs.includes('https://www.instagram.com/javascript:alert(1)'), 'a handle is only ever a path of the network');
  assert.equal(dom.querySelectorAll('.cw-img-link').length, 0);
});
