// The built-in new documents: the blank document, the five business templates and the starter document
// shown before start-up settles.
import { backgroundTone } from '../../document/background.js';
import { escapeHtml } from '../../document/escape.js';
import { makeId } from '../../document/ids.js';
import { buildLink } from '../../document/links.js';
import { placeholderPicture } from '../../document/pictures.js';
import { pairById } from '../../document/looks/font-list.js';
import { paletteById } from '../../document/looks/palettes.js';
import { samplePhoto } from './sample-photos.js';
import { templateByKey } from './template-table.js';

const colourBackground = (value) => ({ type: 'color', value });

/// Make the blank document: one "My Site" page holding one empty hero section.
export function makeBlankDocument() {
  return {
    formatVersion: 2,
    edition: 2027,
    site: {
      settings: {
        includeCredit: true,
        accent: '#1d4ed8',
        siteName: '',
        description: '',
        textScale: 2,
        nav: { enabled: false, sticky: true },
        social: {},
        socialBottom: false,
      },
      pages: [{
        id: 'home',
        name: 'My Site',
        sections: [{ id: makeId('sec'), sectionType: 'hero', background: colourBackground('#ffffff'), padding: 'medium', rows: [] }],
      }],
    },
  };
}

const row = (id, element) => ({ id, elements: [element] });
const text = (id, words, variant) => ({ id, type: 'text', colSpan: 12, props: { text: words, variant, align: 'center' } });
const placeholderImage = (id, label, alt, background, letters) => ({
  id, type: 'image', colSpan: 6, props: { src: placeholderPicture(label, background, letters), alt, fit: 'cover' },
});

/// Make the starter document: a small café page with fixed ids, current until start-up settles.
export function makeStarterDocument() {
  return {
    formatVersion: 2,
    edition: 2027,
    site: {
      settings: { includeCredit: true, textScale: 2 },
      pages: [{
        id: 'home',
        name: 'Home',
        sections: [
          {
            id: 'sec-hero', sectionType: 'hero', background: colourBackground('#fdf6ec'), padding: 'large',
            rows: [
              row('row-1', text('el-1', 'Café Luna', 'heading')),
              row('row-2', text('el-2', 'Fresh coffee, baked daily.', 'body')),
              row('row-3', { id: 'el-3', type: 'spacer', colSpan: 12, props: { height: 'small' } }),
              row('row-4', {
                id: 'el-4', type: 'button', colSpan: 4,
                props: { text: 'See Our Menu', link: '#sec-gallery', style: 'primary', openInNewTab: false },
              }),
            ],
          },
          {
            id: 'sec-gallery', sectionType: 'gallery', background: colourBackground('#ffffff'), padding: 'medium',
            rows: [{
              id: 'row-5',
              elements: [
                placeholderImage('el-5', 'Latte Art', 'Latte art', '#e7ddcf', '#7a5c3e'),
                placeholderImage('el-6', 'Storefront', 'Storefront', '#dce7df', '#3e6a52'),
              ],
            }],
          },
        ],
      }],
    },
  };
}

/// Holds the address the contact card of every template shows and gives directions to.
export const SAMPLE_ADDRESS = '123 Your Street, Your Town';

const words = (value) => escapeHtml(value).replace(/\n/g, '<br>');
const newRow = (elements, extra = {}) => ({ id: makeId('row'), elements, ...extra });
const textElement = (value, variant, align = 'center', colSpan = 12) => ({
  id: makeId('el'), type: 'text', colSpan, props: { text: words(value), variant, align },
});
const heading = (value, align = 'center') => textElement(value, 'subheading', align);
const body = (value) => textElement(value, 'body');
const buttonElement = (props) => ({ id: makeId('el'), type: 'button', colSpan: 12, props: { align: 'center', ...props } });
// A sample picture of the template (file name without ".jpg"), or its placeholder with an empty alt.
function photo(record, name, label, alt) {
  const sample = samplePhoto(`${record.key}-${name}`);
  const picture = sample ? { src: sample, alt } : { src: placeholderPicture(label, record.photoBg, record.photoFg), alt: '' };
  return { id: makeId('el'), type: 'image', colSpan: 4, props: { ...picture, fit: 'cover', shape: 'landscape' } };
}

function cardOf(children, colSpan, cardColour) {
  const background = colourBackground(cardColour);
  return {
    id: makeId('el'), type: 'card', colSpan,
    props: {
      children: children.map((child) => ({ ...child, colSpan: 12 })),
      padding: 'medium', background, textTone: backgroundTone(background),
    },
  };
}

const sectionOf = (id, sectionType, colour, padding, rows, menu = {}) => ({
  id, sectionType, background: colourBackground(colour), padding, rows, ...menu,
});

// The seven sections of a template page, top to bottom.
function templateSections(record, palette) {
  const servicesId = makeId('sec');
  const contactId = makeId('sec');
  const card = (children, colSpan) => cardOf(children, colSpan, palette?.card ?? '#ffffff');
  const main = palette?.main ?? '#ffffff';
  const alt = palette?.alt ?? '#ffffff';
  const aboutPhoto = { ...photo(record, 'about', record.aboutPhotoLabel, record.aboutAlt), colSpan: 6 };
  const review = (quote) => card([body(quote), body('Their name')], 6);
  return [
    sectionOf(makeId('sec'), 'hero', main, 'large', [
      newRow([textElement(record.bizName, 'heading')]),
      newRow([body(record.tagline)]),
      newRow([{ id: makeId('el'), type: 'spacer', colSpan: 12, props: { height: 'small' } }]),
      newRow([buttonElement({ text: record.heroButton, link: '#' + servicesId, style: 'primary', openInNewTab: false })]),
    ]),
    sectionOf(makeId('sec'), 'about', '#ffffff', 'medium', [
      newRow([heading(record.aboutTitle, 'left')]),
      newRow([aboutPhoto, textElement(record.about, 'body', 'left', 6)]),
    ], { inNav: true, navLabel: 'About' }),
    sectionOf(servicesId, 'services', alt, 'medium', [
      newRow([heading(record.servicesTitle)]),
      newRow(record.services.map(([title, text]) => card([heading(title), body(text)], 4)), { align: 'equal' }),
      ...(record.servicesNote ? [newRow([body(record.servicesNote)])] : []),
    ], { inNav: true, navLabel: record.navServices }),
    sectionOf(makeId('sec'), 'gallery', '#ffffff', 'medium', [
      newRow([heading(record.galleryTitle)]),
      newRow(record.galleryLabels.map((label, n) => photo(record, String(n + 1), label, record.galleryAlts[n]))),
    ], { inNav: true, navLabel: 'Gallery' }),
    sectionOf(makeId('sec'), 'testimonials', alt, 'medium', [
      newRow([heading(record.reviewsTitle)]),
      newRow([
        review('“Replace this with a real sentence from a happy customer.”'),
        review('“A second short review goes here. Real words beat perfect words.”'),
      ], { align: 'equal' }),
    ]),
    sectionOf(contactId, 'contact', '#ffffff', 'medium', [
      newRow([heading(record.contactTitle)]),
      newRow([
        card([heading('Where We Are'), body(SAMPLE_ADDRESS + '\nPhone: your number'), buttonElement({
          text: 'Get Directions', linkKind: 'directions', link: buildLink('directions', SAMPLE_ADDRESS),
          style: 'secondary', openInNewTab: true,
        })], 6),
        card([heading('Opening Hours'), body('Mon–Fri 9–18\nSat 9–13\nSun closed')], 6),
      ], { align: 'equal' }),
    ], { inNav: true, navLabel: 'Contact' }),
    sectionOf(makeId('sec'), 'footer', main, 'small', [newRow([body(record.footer)])]),
  ].map((section) => (backgroundTone(section.background) === 'light' ? { ...section, textTone: 'light' } : section));
}

/// Make a new one-page document from a template (its record or its key); null for an unknown key.
export function makeTemplateDocument(template) {
  const record = typeof template === 'string' ? templateByKey(template) : template;
  if (!record) return null;
  const palette = paletteById(record.palette);
  const pair = pairById(record.fonts);
  const settings = {
    includeCredit: true,
    accent: palette?.accent ?? '#1d4ed8',
    siteName: record.bizName,
    description: '',
    textScale: 2,
    nav: { enabled: true, sticky: true, bg: 'top' },
    social: {},
    socialBottom: false,
    ...(pair && pair.id !== 'classic' ? { fonts: { heading: pair.heading, body: pair.body } } : {}),
    ...(record.buttons && record.buttons !== 'rounded' ? { buttonShape: record.buttons } : {}),
  };
  return {
    formatVersion: 2,
    edition: 2027,
    site: { settings, pages: [{ id: 'home', name: record.bizName, sections: templateSections(record, palette) }] },
  };
}
