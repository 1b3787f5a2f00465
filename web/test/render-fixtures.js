// Two small but complete sites for the layout and validity checks of rendered pages: a one-page
// café with every element kind and a phone menu, and a three-page shop with a shared footer.
import { deflateSync } from 'node:zlib';
import { crc32 } from '../export/crc32.js';

/// Make a PNG as a base64 data URI, shaded diagonally from one colour to another, standing in for a photo.
export function pngPicture(width, height, from, to = from) {
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const out = Buffer.alloc(body.length + 8);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc32(body) >>> 0, body.length + 4);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const shade = (x, y) => from.map((c, i) => Math.round(c + (to[i] - c) * ((x / width + y / height) / 2)));
  const lines = Array.from({ length: height }, (_, y) =>
    Buffer.from([0, ...Array.from({ length: width }, (__, x) => shade(x, y)).flat()]));
  const png = Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
    chunk('IDAT', deflateSync(Buffer.concat(lines))), chunk('IEND', Buffer.alloc(0))]);
  return 'data:image/png;base64,' + png.toString('base64');
}

// Pictures by name: a few shaded photos, the rest in green.
const shades = { Espresso: [[59, 36, 24], [200, 150, 100]], Latte: [[230, 210, 180], [120, 80, 50]], Wide: [[30, 80, 120], [240, 200, 120]] };
const photo = (label) => pngPicture(160, 120, ...(shades[label] ?? [[90, 110, 80], [220, 230, 200]]));
const text = (id, words, props = {}) => ({ id, type: 'text', props: { text: words, ...props } });
const image = (id, label, props = {}, colSpan = 12) => ({ id, type: 'image', colSpan, props: { src: photo(label), alt: label, ...props } });
const row = (id, elements, align) => ({ id, elements, ...(align ? { align } : {}) });

/// Make the one-page café: photo hero, every element kind, cards, a footer and a phone menu.
export function cafeSite() {
  return {
    formatVersion: 6,
    edition: 2027,
    site: {
      settings: {
        textScale: 2, siteName: 'Café Luna', accent: '#b83d0b', fonts: { heading: 'fraunces', body: 'figtree' },
        buttonShape: 'pill', linkUnderline: 'hover',
        social: { instagram: '@cafeluna', facebook: 'cafeluna', whatsapp: '+36 20 123 4567' },
        socialBottom: true,
        nav: { enabled: true, sticky: true, bg: 'top', button: { show: true, text: 'Call us', link: 'tel:+3612345678', linkKind: 'phone' } },
      },
      pages: [{
        id: 'home', name: 'Home',
        sections: [
          {
            id: 'sec-hero', sectionType: 'hero', padding: 'large', textTone: 'light', inNav: true, navLabel: 'Home',
            background: { type: 'image', value: '#3b2418', image: pngPicture(320, 180, [77, 50, 34], [247, 236, 221]), overlay: { color: 'dark', strength: 45 }, focal: 'center top' },
            rows: [
              row('row-1', [text('el-1', 'Café Luna', { variant: 'heading', align: 'center', textSize: 'xlarge' })]),
              row('row-2', [text('el-2', 'Fresh coffee, <em>baked</em> daily.', { align: 'center', textSize: 'large' })]),
              row('row-3', [{ id: 'el-3', type: 'spacer', props: { height: 'small' } }]),
              row('row-4', [{
                id: 'el-4', type: 'button', colSpan: 8,
                props: { blockPlace: 'middle', align: 'center', phoneFull: true, text: 'See our menu', link: '#sec-menu', more: [{ text: 'Find us', link: 'https://www.google.com/maps/dir/?api=1&destination=F%C5%91%20utca%2012', style: 'secondary' }] },
              }]),
            ],
          },
          {
            id: 'sec-about', sectionType: 'about', inNav: true, navLabel: 'About',
            rows: [row('row-5', [
              text('el-5', 'Our story<ul><li>Roasted in town</li><li>Baked at dawn</li></ul>', { variant: 'subheading' }),
              text('el-6', 'We opened in 2009 with <strong>one</strong> oven and a <a href="#sec-contact">long table</a>. '
                + 'Today the same table seats the whole street, and we still bake every loaf by hand.<ul><li>Sourdough</li><li>Croissants</li></ul>',
              { align: 'justify', textWidth: 'medium' }),
            ].map((el) => ({ ...el, colSpan: 6 })))],
          },
          {
            id: 'sec-menu', sectionType: 'services', inNav: true, navLabel: 'Menu', background: { type: 'color', value: '#fbf3e8' },
            rows: [
              row('row-6', [text('el-7', 'On the menu', { variant: 'heading', align: 'center', textSize: 'small' })]),
              row('row-7', ['Espresso', 'Latte', 'Croissant'].map((name, i) => ({
                id: `el-card-${i}`, type: 'card', colSpan: 4,
                props: {
                  padding: i === 0 ? 'small' : 'medium', radius: 'round', place: 'center top',
                  background: { type: 'color', value: i === 1 ? '#4d3222' : '#f7ecdd' }, textTone: i === 1 ? 'light' : 'dark',
                  children: [
                    image(`el-ci-${i}`, name, { shape: 'landscape' }),
                    text(`el-ct-${i}`, `<strong>${name}</strong><br>From 2 €`, { align: 'center' }),
                    { id: `el-cb-${i}`, type: 'button', props: { text: 'Order', link: 'https://wa.me/36201234567', style: 'link' } },
                    { id: `el-nested-${i}`, type: 'card', props: { children: [] } },
                  ],
                },
              })), 'equal'),
            ],
          },
          {
            id: 'sec-gallery', sectionType: 'gallery', inNav: true, navLabel: 'Gallery',
            rows: [
              row('row-8', [
                image('el-g1', 'Square', { shape: 'square', corners: 'square' }, 3),
                image('el-g2', 'Wide', { shape: 'wide', focal: 'left top' }, 6),
                image('el-g3', 'Round', { corners: 'circle', shape: 'wide', fit: 'contain' }, 3),
              ]),
              row('row-9', [
                image('el-g4', 'Original', { shape: 'original', fit: 'contain' }, 4),
                { id: 'el-g5', type: 'image', colSpan: 4, props: { alt: 'Shop front', blockPlace: 'right' } },
              ], 'bottom'),
            ],
          },
          {
            id: 'sec-contact', sectionType: 'contact', padding: 'small', inNav: true, navLabel: 'Contact',
            rows: [
              row('row-10', [
                { id: 'el-s', type: 'social', colSpan: 6, props: { align: 'left', size: 'large', color: '#b83d0b' } },
                {
                  id: 'el-b2', type: 'button', colSpan: 6,
                  props: { text: 'Write to us', link: 'mailto:hello@cafe.example', align: 'right', more: [{ text: 'Chat', link: 'https://wa.me/36201234567' }] },
                },
              ]),
            ],
          },
          {
            id: 'sec-footer', sectionType: 'footer', padding: 'small', background: { type: 'color', value: '#3b2418' }, textTone: 'light',
            rows: [row('row-11', [text('el-f', '© Café Luna · Fő utca 12, Budapest', { align: 'center', textSize: 'small' })])],
          },
        ],
      }],
    },
  };
}

/// Make the three-page shop: pages and sections in the menu, a logo, a shared footer, page links.
export function shopSite() {
  return {
    formatVersion: 6,
    edition: 2027,
    site: {
      settings: {
        textScale: 2, siteName: 'Tidy Tools', accent: '#1d4ed8', buttonSize: 'small', linkColor: '#1f4e79', lang: 'hu',
        social: { youtube: 'tidytools', x: 'tidytools' }, socialColor: '#1d4ed8',
        nav: {
          enabled: true, bg: 'own', bgColor: '#1c2435', logo: pngPicture(40, 40, [255, 200, 60], [240, 120, 20]), logoSize: 'small',
          nameSize: 'large', linkUnderline: 'never',
          extraLinks: [{ text: 'Blog', link: 'https://blog.example', newTab: true }],
        },
      },
      pages: [
        {
          id: 'home', name: 'Home', inNav: true, navLabel: 'Home',
          sections: [
            {
              id: 'sec-h', sectionType: 'hero', background: { type: 'color', value: '#1d4ed8' }, textTone: 'light',
              rows: [
                row('row-1', [text('el-1', 'Tools that last', { variant: 'heading' })]),
                row('row-2', [
                  { ...text('el-2', 'See <a href="page:pg-about">who we are</a> and <a href="#sec-team">meet the team</a>.'), colSpan: 8 },
                  { id: 'el-3', type: 'button', colSpan: 4, props: { text: 'Prices', link: 'page:pg-prices', look: { color: '#ffe08a', shape: 'square' } } },
                ]),
              ],
            },
            { id: 'sec-empty', rows: [] },
          ],
        },
        {
          id: 'pg-about', name: 'About us', inNav: true, navLabel: 'About',
          sections: [{
            id: 'sec-team', inNav: true, navLabel: 'Team',
            rows: [row('row-3', [
              image('el-4', 'The team', { corners: 'circle' }, 4),
              { ...text('el-5', 'Three people, one workshop.', { variant: 'subheading' }), colSpan: 8 },
            ])],
          }],
        },
        {
          id: 'pg-prices', name: 'Menu & Prices', inNav: true, navLabel: 'Prices',
          sections: [{
            id: 'sec-p',
            rows: [row('row-4', [{
              id: 'el-6', type: 'card', colSpan: 6,
              props: {
                background: { type: 'image', value: '#222222', image: pngPicture(160, 120, [40, 40, 40], [220, 220, 220]), overlay: { color: 'light', strength: 60 } },
                children: [text('el-7', 'Sharpening from 5 €', { variant: 'subheading' }), { id: 'el-8', type: 'spacer' }],
              },
            }, { id: 'el-9', type: 'text', colSpan: 4, props: { text: 'Ask us <a href="page:pg-gone">anything</a>.', blockPlace: 'right' } }])],
          }],
        },
      ],
      footer: {
        id: 'sec-foot', sectionType: 'footer', background: { type: 'color', value: '#1c2435' }, textTone: 'light', inNav: true, navLabel: 'Contact',
        rows: [row('row-5', [text('el-10', 'Tidy Tools, Kossuth tér 3', { align: 'center' })])],
      },
    },
  };
}
