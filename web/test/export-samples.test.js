import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { visitElements } from '../document/tree.js';
import { quickChecks } from '../export/checks/quick.js';
import { makeTemplateDocument } from '../editor/project/templates.js';
import { button, image, page, picture, section, site, text } from './export-sites.js';

const KEYS = ['cafe', 'shop', 'salon', 'trade', 'simple'];
const BUSINESS = { cafe: "Your Café's Name", shop: "Your Shop's Name", salon: "Your Salon's Name", trade: 'Your Company Name', simple: 'Your Business Name' };
// Sample texts of each template: its name, tagline, about text, three service texts, the services
// note of the café and the salon, two reviews with their two names, address, hours and footer.
const SAMPLE_COUNTS = { cafe: 14, shop: 13, salon: 14, trade: 13, simple: 13 };
// How the findings quote each template's tagline and about photo description.
const QUOTED = {
  cafe: ['"A cozy place for coffee and…"', '"Blue café front with red chairs…"'],
  shop: ['"What do you sell, and for…"', '"Shopfront with a yellow bicycle and…"'],
  salon: ['"Hair, nails, skin, calm. One line…"', '"Stylist blow-drying a client\'s hair"'],
  trade: ['"Plumbing, electrics, cleaning, repairs. Say what…"', '"Electrician working with wires"'],
  simple: ['"One clear sentence about what you…"', '"Two people in suits shaking hands"'],
};
const CAFE_FRONT = 'Blue café front with red chairs and tables on the pavement';

const about = (count, quoted) => (count === 1
  ? `1 text still has a template's sample words: ${quoted}. Put in your own words before the site goes online.`
  : `${count} texts still have a template's sample words, such as ${quoted}. Put in your own words before the site goes online.`);
const aboutPictures = (count, quoted) => (count === 1
  ? `1 picture is still described as the sample photo it replaced: ${quoted}. Say what your picture shows in its Description box, for screen readers and Google.`
  : `${count} pictures are still described as the sample photos they replaced, such as ${quoted}. Say what your pictures show in their Description boxes, for screen readers and Google.`);
const sampleFindings = (doc) => quickChecks(doc).filter((message) => /sample/.test(message));

function elementsOf(doc, test) {
  const found = [];
  visitElements(doc, (element) => { if (test(element)) found.push(element); });
  return found;
}
const textsSaying = (doc, words) => elementsOf(doc, (el) => el.type === 'text' && el.props.text === words);

// The person renames the business: the site name, the big heading and the footer line.
function renamed(key) {
  const doc = makeTemplateDocument(key);
  doc.site.settings.siteName = 'Luna';
  textsSaying(doc, BUSINESS[key].replace("'", '&#39;'))[0].props.text = 'Luna';
  textsSaying(doc, `© ${BUSINESS[key]}`.replace("'", '&#39;'))[0].props.text = '© Luna';
  return doc;
}

for (const key of KEYS) {
  test(`${key} template: untouched, renamed and with a photo of the person's own`, () => {
    const untouched = makeTemplateDocument(key);
    assert.deepEqual(sampleFindings(untouched), [about(SAMPLE_COUNTS[key], `"${BUSINESS[key]}"`)],
      'every sample text is counted, the heading quoted first; the sample photos are fine as they are');

    const doc = renamed(key);
    const [quotedTagline, quotedAlt] = QUOTED[key];
    assert.deepEqual(sampleFindings(doc), [about(SAMPLE_COUNTS[key] - 2, quotedTagline)]);

    const [aboutPhoto] = elementsOf(doc, (el) => el.type === 'image');
    aboutPhoto.props.src = picture('my own shop front', 'jpeg');
    assert.deepEqual(sampleFindings(doc), [about(SAMPLE_COUNTS[key] - 2, quotedTagline), aboutPictures(1, quotedAlt)]);

    aboutPhoto.props.alt = 'Our front door';
    for (const element of elementsOf(doc, (el) => el.type === 'text')) element.props.text = 'Our own words';
    assert.deepEqual(sampleFindings(doc), []);
  });
}

test('sample words are found after trimming, whatever markup the editing left, but not once a line changed', () => {
  const cases = [
    ['123 Your Street, Your Town<br>Phone: your number', true],
    ['  <b>123 Your Street, Your Town</b><br>Phone:&nbsp;your number <br>', true],
    ['123 Your Street, Your Town <br> Phone: your number', true],
    ['123 Your Street, Your Town Phone: your number', false],
    ['12 Mill Lane, Ely<br>Phone: your number', false],
    ['Their name', true],
    ['Their name, and mine', false],
    ['© Your Salon&#39;s Name', true],
    ['<ul><li>Mon–Fri 9–18</li><li>Sat 9–13</li><li>Sun closed</li></ul>', true],
  ];
  for (const [words, found] of cases) {
    const doc = site({ siteName: 'Luna', description: 'Coffee.' }, [page('Home', [section([[text(words)]])], { id: 'home' })]);
    assert.equal(sampleFindings(doc).length, found ? 1 : 0, words);
  }
});

test('a button still saying a sample is counted, and headings a real site keeps are not', () => {
  const doc = site({ siteName: 'Luna', description: 'Coffee.' }, [page('Home', [section([
    [text('Our Story', 'subheading'), text('Opening Hours', 'subheading'), button('#x', 'Get Directions')],
    [button('tel:1', 'Their name')],
  ])], { id: 'home' })]);
  assert.deepEqual(sampleFindings(doc), [about(1, '"Their name"')]);
});

test('on a site of several pages each page and the shared footer get their own finding', () => {
  const doc = site({ siteName: 'Luna', description: 'Coffee.' }, [
    page('Home', [section([[text('Their name'), text('Our own words')], [text('Sun closed'), text('Mon–Fri 9–18<br>Sat 9–13<br>Sun closed')]])], { id: 'home' }),
    page('Menu', [section([[text('Our own words'), image(picture('own'), CAFE_FRONT)]])], { id: 'pg-menu', description: 'Food.' }),
    page('Prices', [section([[text('Put in your own dishes and prices. Each card is one part of the menu.')]])], { id: 'pg-prices', description: 'Costs.' }),
  ], section([[text('© Your Café&#39;s Name')]], { sectionType: 'footer' }));
  assert.deepEqual(sampleFindings(doc), [
    `On the Home page, ${about(2, '"Their name"')}`,
    `On the Prices page, ${about(1, '"Put in your own dishes and…"')}`,
    `In the footer every page shares, ${about(1, `"© Your Café's Name"`)}`,
    `On the Menu page, ${aboutPictures(1, '"Blue café front with red chairs…"')}`,
  ]);
});
