// The built-in new documents: the blank document and the starter document shown before start-up settles.
import { makeId } from '../document/ids.js';
import { placeholderPicture } from '../document/pictures.js';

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
