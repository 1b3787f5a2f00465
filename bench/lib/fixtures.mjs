// The documents the benchmarks measure, grown from the shared seed: sections with every kind
// of element (words, photos, buttons, cards, spacers, social icons) and photo backgrounds.
import { pick, seededRandom } from './seeded.mjs';

const HEADINGS = ['Fresh bread every morning', 'Our kitchen', 'Opening hours', 'Find us', 'What guests say', 'Catering and events'];
const WORDS = [
  'We bake by hand before sunrise, with flour from the mill down the road.',
  'Sourdough, rye and seeded loaves, and pastries that sell out by ten.',
  'Book a table for six or more a day ahead; we keep the corner for you.',
  'Coffee from a roaster three streets away, milk from the farm at the lake.',
];
const COLOURS = ['#ffffff', '#f6f1e8', '#eadbc6', '#1f2a30'];

// Builds sections that draw on one generator and one photo list, numbering ids as it goes.
function sectionMaker(random, photos) {
  let next = 0;
  const id = (prefix) => `${prefix}-${(next += 1)}`;
  const photo = () => photos[pick(random, photos.length)];
  const words = () => WORDS[pick(random, WORDS.length)];
  const text = (html, variant = 'body', colSpan = 12) => ({ id: id('el'), type: 'text', colSpan, props: { text: html, variant } });
  const image = (src, colSpan) => ({ id: id('el'), type: 'image', colSpan, props: { src, alt: 'A photo of the shop' } });
  const button = (colSpan) => ({ id: id('el'), type: 'button', colSpan, props: { text: 'Call us', link: 'tel:+3612345678', style: 'primary' } });
  const card = (colSpan) => ({
    id: id('el'), type: 'card', colSpan,
    props: { padding: 'medium', children: [text('Opening hours', 'heading'), text(`<p>${words()}</p>`), button(12)] },
  });
  return (n, { photoAt = photo } = {}) => ({
    id: id('sec'),
    sectionType: n === 0 ? 'hero' : 'custom',
    background: n % 4 === 0 ? { type: 'image', image: photoAt(0) } : { type: 'color', value: COLOURS[pick(random, COLOURS.length)] },
    rows: [
      { id: id('row'), elements: [text(HEADINGS[pick(random, HEADINGS.length)], 'heading')] },
      { id: id('row'), elements: [text(`<p>${words()} <strong>${words()}</strong> <a href="#">See the menu</a>.</p>`)] },
      { id: id('row'), elements: [image(photoAt(1), 4), card(4), image(photoAt(2), 4)] },
      { id: id('row'), elements: [button(6), { id: id('el'), type: 'social', colSpan: 6, props: {} }] },
      { id: id('row'), elements: [{ id: id('el'), type: 'spacer', colSpan: 12, props: { height: 'small' } }] },
    ],
  });
}

function site(name, pages) {
  return {
    formatVersion: 6,
    edition: 2027,
    site: {
      settings: { siteName: name, textScale: 2, nav: { enabled: true }, social: { instagram: '@bench.bakery', facebook: 'benchbakery' } },
      pages,
    },
  };
}

const pageOf = (p, sections) => ({
  id: p === 0 ? 'home' : `pg-${p}`,
  name: p === 0 ? 'Home' : `Page ${p}`,
  description: `What page ${p} is about`,
  sections,
});

/// Make the redraw document: a 40-section home page and two short pages, photos drawn from `photos`.
export function redrawSite(photos) {
  const section = sectionMaker(seededRandom(), photos);
  const counts = [40, 4, 4];
  return site('Bench Bakery', counts.map((count, p) => pageOf(p, Array.from({ length: count }, (_, n) => section(n)))));
}

// Page p shows photos 3p to 3p+2, so that 60 photos make 60 distinct pictures in the output.
/// Make the export document: 20 pages of two sections each.
export function exportSite(photos) {
  const section = sectionMaker(seededRandom(), photos);
  return site('Bench Bakery', Array.from({ length: 20 }, (_, p) => {
    const photoAt = (k) => photos[(p * 3 + k) % photos.length];
    return pageOf(p, [section(0, { photoAt }), section(1, { photoAt })]);
  }));
}

/// Make a document whose pictures are `photos` (data URIs), each used once, five sections a page.
export function pictureHeavySite(photos) {
  const section = sectionMaker(seededRandom(), photos);
  let used = 0;
  const photoAt = () => photos[used++ % photos.length];
  const sections = [];
  while (used < photos.length) sections.push(section(1 + (sections.length % 3), { photoAt }));
  const pages = [];
  for (let s = 0; s < sections.length; s += 5) pages.push(pageOf(pages.length, sections.slice(s, s + 5)));
  return site('Bench Bakery', pages);
}
