// Where a link goes, in words, and the place lists of the link fields and dialog.
import test from 'node:test';
import assert from 'node:assert/strict';
import { describeLink } from '../editor/ui/link-description.js';
import { pageEntries, placeEntries } from '../editor/ui/link-places.js';

const site = (pages, footer) => ({ formatVersion: 2, edition: 2027, site: { settings: {}, pages, ...(footer ? { footer } : {}) } });
const twoPages = site([
  { id: 'home', name: 'Home', sections: [{ id: 'sec-hero', sectionType: 'hero', rows: [] }, { id: 'sec-plain', rows: [] }] },
  { id: 'pg-about', name: 'About', sections: [{ id: 'sec-contact', navLabel: 'Contact', rows: [] }, { id: 'sec-loose', rows: [] }, { id: 'sec-end', sectionType: 'footer', rows: [] }] },
  { id: 'pg-blank', name: '  ', sections: [] },
], { id: 'sec-foot', sectionType: 'footer', rows: [] });
const onePage = site([{ id: 'home', name: 'Home', sections: [{ id: 'sec-plain', rows: [] }, { id: 'sec-menu', navLabel: 'Menu', rows: [] }] }]);

const cases = [
  ['an email', twoPages, 'mailto:hello@example.com', 'An email to hello@example.com'],
  ['a phone call', twoPages, 'tel:+3612345678', 'A phone call to +3612345678'],
  ['a named section on another page', twoPages, '#sec-contact', 'The Contact section on the page About'],
  ['an unnamed section on another page', twoPages, '#sec-loose', 'A section on the page About'],
  ['a hero on this page, by its default name', twoPages, '#sec-hero', 'The Home section'],
  ['an unnamed section on this page', twoPages, '#sec-plain', 'A section on this page'],
  ['the shared footer', twoPages, '#sec-foot', 'The footer'],
  ["another page's footer", twoPages, '#sec-end', 'The footer'],
  ['the top of a page', twoPages, 'page:pg-about', 'The top of the page About'],
  ['the top of a page without a name', twoPages, 'page:pg-blank', 'The top of the page Untitled page'],
  ['a deleted page', twoPages, 'page:pg-gone', 'A page that has been deleted'],
  ['a deleted section', twoPages, '#sec-gone', 'A section that has been deleted'],
  ['a named section of a one-page site', onePage, '#sec-menu', 'The Menu section'],
  ['a WhatsApp chat', twoPages, 'https://wa.me/36201234567', 'A WhatsApp chat with +36 20 123 4567'],
  ['directions', twoPages, 'https://www.google.com/maps/dir/?api=1&destination=F%C5%91%20utca%2012', 'Directions to Fő utca 12'],
  ['a web page', twoPages, ' https://example.com/menu/ ', 'The web page example.com/menu'],
];

for (const [name, doc, href, words] of cases) {
  test(`a link description: ${name}`, () => {
    assert.equal(describeLink(doc, 'home', href), words);
  });
}

test('place entries: top of the page on a multi-page site, the shared footer last, deleted and empty entries first', () => {
  const about = twoPages.site.pages[1];
  assert.deepEqual(placeEntries(twoPages, about, '#sec-contact'), [
    ['page:pg-about', 'Top of the page'], ['#sec-contact', 'Contact'], ['#sec-loose', 'Section 2'],
    ['#sec-end', 'Footer'], ['#sec-foot', 'Footer (every page)'],
  ]);
  const home = onePage.site.pages[0];
  assert.deepEqual(placeEntries(onePage, home, ''), [['', 'Choose a section…'], ['#sec-plain', 'Section 1'], ['#sec-menu', 'Menu']]);
  assert.deepEqual(placeEntries(onePage, home, '#sec-x', { sectionMissing: true })[0], ['#sec-x', 'That section has been deleted']);
  assert.deepEqual(placeEntries(onePage, home, 'page:x', { pageMissing: true })[0], ['page:x', 'That page has been deleted']);
  assert.deepEqual(pageEntries(twoPages, 'pg-about'), [['pg-about', 'About (this page)'], ['home', 'Home'], ['pg-blank', 'Untitled page']]);
});
