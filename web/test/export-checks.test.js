import './support/dom.js';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { TEMPLATE_ADDRESS, buildLink } from '../document/links.js';
import { placeholderPicture } from '../document/pictures.js';
import { FOOTER_PLACE, placePhrase, quotedWords } from '../export/checks/places.js';
import { layOver, readAnchor, readPhotoLayers, readRgb } from '../export/checks/css-values.js';
import { quickChecks } from '../export/checks/quick.js';
import { readabilityMessages } from '../export/checks/readability-messages.js';
import { button, card, image, page, picture, section, site, text } from './export-sites.js';

// A site that is named, described and has its address, so only what a test adds is reported.
const tidy = { siteName: 'Luna', description: 'Coffee by the river.', siteUrl: 'https://luna.example' };
const noLink = (count) => (count === 1
  ? "1 button has no link set. It won't go anywhere when clicked."
  : `${count} buttons have no link set. They won't go anywhere when clicked.`);

test('one page: a button without a link and two photos without a description, no place phrase', () => {
  const doc = site(tidy, [page('Home', [section([[button(''), image(picture('a')), image(picture('b'), ' ')]])], { id: 'home' })]);
  assert.deepEqual(quickChecks(doc), [
    noLink(1),
    '2 pictures have no description. Screen readers and Google both rely on them.',
  ]);
});

test('three pages: buttons on Home and Prices are counted per place, the shared footer named last', () => {
  const pages = (footerButton) => site(tidy, [
    page('Home', [section([[button('')]])], { id: 'home' }),
    page('About', [section([[button('page:home')]])], { id: 'pg-about', description: 'Who we are.' }),
    page('Prices', [section([[card([button('')])]])], { id: 'pg-prices', description: 'What it costs.' }),
  ], section([[footerButton]], { sectionType: 'footer' }));
  assert.deepEqual(quickChecks(pages(button('page:pg-about'))),
    [`On the Home and Prices pages, ${noLink(2)}`]);
  assert.deepEqual(quickChecks(pages(button(''))),
    [`On the Home and Prices pages and in the footer every page shares, ${noLink(3)}`]);
});

test('a placeholder drawing without a description is not reported, a photo without one is', () => {
  const drawing = placeholderPicture('Your photo', '#dddddd', '#333333');
  const doc = site(tidy, [page('Home', [section([[image(drawing), image(picture('p'), '')]])], { id: 'home' })]);
  assert.deepEqual(quickChecks(doc), ['1 picture has no description. Screen readers and Google both rely on it.']);
});

test('the place phrase names one to three pages, counts more, and the shared footer', () => {
  const doc = site({}, ['A', 'B', 'C', 'D', 'E'].map((name) => page(name, [], { id: name })).concat(page(' ', [], { id: 'blank' })));
  const counts = (...places) => new Map(places.map((place) => [place, 1]));
  const cases = [
    [counts('A'), 'On the A page'],
    [counts('B', 'A'), 'On the A and B pages'],
    [counts('A', 'C', 'E'), 'On the A, C and E pages'],
    [counts('A', 'B', 'C', 'D', 'blank'), 'On 5 pages (A, B and 3 more)'],
    [counts('blank', FOOTER_PLACE), 'On the Untitled page page and in the footer every page shares'],
    [counts(FOOTER_PLACE), 'In the footer every page shares'],
  ];
  for (const [places, phrase] of cases) assert.equal(placePhrase(doc, places), phrase);
});

test('words are quoted whole up to six, else cut to six with "…"', () => {
  const cases = [
    ['  Fresh   bread\nevery day ', '"Fresh bread every day"'],
    ['one two three four five six', '"one two three four five six"'],
    ['Come in, sit down, have a coffee, stay a while', '"Come in, sit down, have a…"'],
    ['We bake, brew; roast: serve. daily! Come? again', '"We bake, brew; roast: serve. daily…"'],
  ];
  for (const [words, quoted] of cases) assert.equal(quotedWords(words), quoted);
});

test('every other quick check gives its message in its place in the list', () => {
  const one = (rows, settings = {}) => site({ ...tidy, ...settings }, [page('Home', [section(rows, { id: 'sec-1' })], { id: 'home' })]);
  const directions = buildLink('directions', TEMPLATE_ADDRESS);
  const cases = [
    ['deleted page', one([[button('page:gone'), button('page:gone')]]), ['2 buttons point at pages that have been deleted.']],
    ['deleted section', one([[button('#sec-1'), button('#sec-gone')]]), ['1 button points at a section that has been deleted.']],
    ['placeholder address', one([[button(directions, 'Find us', { link: directions })]]),
      [`2 Directions buttons still lead to "${TEMPLATE_ADDRESS}". Type your own address in their Link boxes, and Google gets it too.`]],
    ['menu bar', one([], { nav: { enabled: true, button: { show: true, text: 'Book', link: 'page:gone' }, extraLinks: [{ text: '', link: 'https://a.example' }, { text: 'Shop', link: 'javascript:x' }], linkColor: '#ffffff' } }),
      ['The button in the menu bar points at a page that has been deleted.',
        '2 links of your own in the menu bar have no words or no web address, so the bar leaves them out.',
        "The links in the menu bar are hard to read on the bar's color. Pick another color under Links in the bar."]],
    ['text links on one page', one([[text('<p><a href="#sec-gone">a</a> <a href="#sec-1">b</a> <a href="page:gone">c</a></p>')]]),
      ["2 links in your text point at sections that aren't on the page. They won't go anywhere when clicked."]],
    ['picture links', one([[{ ...image(picture('x'), 'Cup'), props: { src: picture('x'), alt: 'Cup', linkKind: 'web' } },
      { ...image(picture('y'), 'Pot'), props: { src: picture('y'), alt: 'Pot', link: '#sec-gone' } }]]),
      ['1 picture is meant to be a link but has no link set yet. A click on it goes nowhere.',
        '1 picture links to a section or page that has been deleted.']],
    ['no name', one([], { siteName: ' ' }), ['Your website has no name yet. Google and the browser tab will show nothing useful.']],
    ['template name', one([], { siteName: "Your Café's Name" }), ['Your website is still named "Your Café\'s Name". That is what people will see in Google.']],
    ['no description', one([], { description: '' }), ['No short description yet. Google will pick its own text for the grey line under your name.']],
    ['share picture without address', one([[image(picture('s'), 'Shop')]], { siteUrl: '' }),
      ["Your website's address is not filled in, so Facebook and WhatsApp may show your link without its picture. Type it under Website once your website is online, then export again."]],
  ];
  for (const [what, doc, messages] of cases) assert.deepEqual(quickChecks(doc), messages, what);
});

test('Greek or Cyrillic words in a font without those letters are named with the font and the fonts that have them', () => {
  const greekFonts = 'Fonts with Greek letters: Inter, Roboto and Open Sans.';
  const own = (words, variant, font) => ({ ...text(words, variant), props: { text: words, variant, font } });
  const cases = [
    ['a Fraunces heading in Greek', { fonts: 'warm' }, [text('Καλώς ήρθατε', 'heading')],
      [`"Καλώς ήρθατε" is set in Fraunces, which has no Greek letters, so browsers show them in another font. ${greekFonts}`]],
    ['Greek in Inter, which has them', { fonts: { heading: 'inter', body: 'inter' } }, [text('Καλώς ήρθατε', 'heading')], []],
    ['Greek and Cyrillic in Georgia, the visitor\'s own font', {}, [text('Καλώς ήρθατε'), text('Добро пожаловать')], []],
    ['two Cyrillic body texts in Figtree, one message; no headings-only font suggested', { fonts: 'clean' },
      [text('Добро <strong>пожаловать</strong> &amp; всё'), text('Хлеб')],
      ['"Добро пожаловать & всё" and 1 more text are set in Figtree, which has no Cyrillic letters, so browsers show them in another font.'
        + ' Fonts with Cyrillic letters: Cormorant Garamond, Playfair, Inter, Mulish, Roboto, Open Sans and Montserrat.']],
    ['a heading\'s own font counts, and a Cyrillic heading may take Oswald', { fonts: 'clean' }, [own('Хлеб', 'heading', 'cinzel')],
      ['"Хлеб" is set in Cinzel, which has no Cyrillic letters, so browsers show them in another font.'
        + ' Fonts with Cyrillic letters: Cormorant Garamond, Playfair, Inter, Mulish, Roboto, Open Sans, Montserrat and Oswald.']],
    ['Latin letters beyond latin need no warning', { fonts: 'warm' }, [text('Kőbánya, Łódź', 'heading')], []],
  ];
  for (const [name, settings, texts, expected] of cases) {
    const doc = site({ ...tidy, ...settings }, [page('Home', [section([texts])], { id: 'home' })]);
    assert.deepEqual(quickChecks(doc), expected, name);
  }
  const twoPages = site({ ...tidy, fonts: 'warm' }, [page('Home', [section([[text('Welcome', 'heading')]])], { id: 'home' }),
    page('Ελληνικά', [section([[text('Καλώς ήρθατε', 'heading')]])], { id: 'pg-gr', description: 'Στα ελληνικά.' })]);
  assert.deepEqual(quickChecks(twoPages), [`On the Ελληνικά page, "Καλώς ήρθατε" is set in Fraunces, which has no Greek letters, so browsers show them in another font. ${greekFonts}`]);
});

test('pages without their own description, and pages sharing one, are named in quotes', () => {
  const doc = site(tidy, [
    page('Home', [], { id: 'home' }),
    page('About', [], { id: 'a' }),
    page(' ', [], { id: 'b' }),
    page('Menu', [], { id: 'c', description: ' Coffee by the river. ' }),
    page('Prices', [], { id: 'd', description: 'Cheap.' }),
    page('Hours', [], { id: 'e', description: 'Cheap.' }),
  ]);
  assert.deepEqual(quickChecks(doc), [
    '2 pages have no description of their own, so they use your home page\'s: "About", "Untitled". Give each its own under Pages, so Google can tell your pages apart.',
    '"Home" and "Menu" have the same description. Change it on all but one under Pages, so Google can tell them apart.',
    '"Prices" and "Hours" have the same description. Change it on all but one under Pages, so Google can tell them apart.',
  ]);
  const two = site(tidy, [page('Home', [], { id: 'home' }), page('About', [section([[text('<a href="#nope">x</a>')]])], { id: 'a' })]);
  assert.deepEqual(quickChecks(two), [
    "On the About page, 1 link in your text points at a section that isn't on the site. It won't go anywhere when clicked.",
    'The page "About" has no description of its own, so it uses your home page\'s. Give it its own under Pages, so Google can tell your pages apart.',
  ]);
});

test('readability findings are sorted, placed on their page and section, and cut with "more" lines', () => {
  const top = section([], { id: 's-top' });
  const named = section([], { id: 's-named', navLabel: ' Menu ' });
  const plain = section([], { id: 's-plain' });
  const pageFooter = section([], { id: 's-foot', sectionType: 'footer' });
  const doc = site(tidy, [page('Home', [top, named, plain, pageFooter], { id: 'home' }), page('Prices', [section([], { id: 's-p' })], { id: 'p' })],
    section([], { id: 's-shared', sectionType: 'footer' }));
  const at = (sectionId, place, order, more = {}) => ({ sectionId, place, order, words: 'Open daily', ratio: 2, photo: false, button: false, ...more });
  const messages = readabilityMessages(doc, {
    readable: [at('s-named', 'home', 10, { button: true, words: 'Book a table' }), at('s-top', 'home', 1, { photo: true })],
    tooWide: [
      at('s-shared', FOOTER_PLACE, 5), at('s-plain', 'home', 3), at('s-foot', 'home', 4), at('missing', 'p', 100_000_000),
      at('s-p', 'p', 100_000_001),
    ],
  });
  const wide = 'is too wide for a phone screen. Try a smaller Text size or a shorter word.';
  assert.deepEqual(messages, [
    'On the Home page, "Open daily" in the top section is hard to read on the photo behind it.',
    'On the Home page, the "Book a table" button in the Menu section is hard to read.',
    `On the Home page, the heading "Open daily" in section 3 from the top ${wide}`,
    `On the Home page, the heading "Open daily" in the footer ${wide}`,
    `The heading "Open daily" in the footer ${wide}`,
    '2 more headings are too wide for a phone screen too.',
  ]);
  const many = Array.from({ length: 6 }, (_, i) => at('s-top', 'home', i, { words: `Word ${i}` }));
  const onePage = site(tidy, [page('Home', [top], { id: 'home' })]);
  assert.deepEqual(readabilityMessages(onePage, { readable: many.slice(0, 4), tooWide: [] }).length, 4);
  assert.deepEqual(readabilityMessages(onePage, { readable: many, tooWide: [] }), [
    '"Word 0" in the top section is hard to read on its background.',
    '"Word 1" in the top section is hard to read on its background.',
    '"Word 2" in the top section is hard to read on its background.',
    '3 more pieces of text are hard to read too.',
  ]);
});

test('computed colours, photo layers and anchors are read as both engines write them', () => {
  const photo = 'data:image/png;base64,iVBORw0KGgo=';
  assert.deepEqual(readRgb('rgb(12, 34, 56)'), [12, 34, 56, 1]);
  assert.deepEqual(readRgb('rgba(0, 0, 0, 0.45)'), [0, 0, 0, 0.45]);
  assert.deepEqual(readRgb('rgb(0 0 0 / 0.5)'), [0, 0, 0, 0.5]);
  assert.equal(readRgb('color(srgb 1 0 0)'), null);
  assert.deepEqual(readPhotoLayers(`linear-gradient(rgba(0, 0, 0, 0.45), rgba(0, 0, 0, 0.45)), url("${photo}")`),
    { url: photo, overlay: [0, 0, 0, 0.45] });
  assert.deepEqual(readPhotoLayers(`url(${photo})`), { url: photo, overlay: null });
  assert.equal(readPhotoLayers('none'), null);
  const anchors = [['0% 0%, 30% 70%', { x: 0.3, y: 0.7 }], ['25%', { x: 0.25, y: 0.25 }], ['', { x: 0.5, y: 0.5 }], ['right bottom', { x: 1, y: 1 }]];
  for (const [position, anchor] of anchors) assert.deepEqual(readAnchor(position), anchor, position);
  assert.deepEqual(layOver([0, 0, 0, 0.5], [255, 255, 255]), [127.5, 127.5, 127.5]);
});
