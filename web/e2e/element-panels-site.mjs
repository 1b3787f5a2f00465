// A small café site with one element of every kind, for the element panel tests.
const photo = 'data:image/svg+xml;base64,' + Buffer.from('<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200">'
  + '<rect width="300" height="200" fill="#c9864f"/><circle cx="210" cy="70" r="42" fill="#f7e3c4"/>'
  + '<rect y="140" width="300" height="60" fill="#5b3a2a"/></svg>').toString('base64');

const element = (id, type, props, colSpan = 12) => ({ id, type, colSpan, props });
const row = (id, ...elements) => ({ id, elements });

/// Build the site: a hero with a heading, a section of texts, buttons, a picture, icons, a spacer and a card.
export function elementsSite({ heroAlign = 'center' } = {}) {
  return {
    formatVersion: 6,
    edition: 2027,
    site: {
      settings: { siteName: 'Café Luna', textScale: 2, social: { instagram: 'https://instagram.com/luna' } },
      pages: [{
        id: 'home',
        name: 'Home',
        sections: [
          {
            id: 'sec-hero', sectionType: 'hero', background: { type: 'color', value: '#fdf6ec' }, padding: 'large',
            rows: [row('row-h', element('el-title', 'text', { text: 'Café Luna', variant: 'heading', align: heroAlign }))],
          },
          {
            id: 'sec-main', background: { type: 'color', value: '#ffffff' },
            rows: [
              row('row-1', element('el-head', 'text', { text: 'Our coffee', variant: 'heading', align: 'center' })),
              row('row-2', element('el-right', 'text', { text: 'Open daily', variant: 'heading', align: 'right' })),
              row('row-3', element('el-body', 'text', { text: 'Roasted <strong>nearby</strong>.', variant: 'body', align: 'justify', textSize: 'xsmall' }, 8)),
              row('row-4', element('el-btn', 'button', {
                text: 'Book', link: 'tel:+3612345678', linkKind: 'phone', style: 'primary', look: { shape: 'pill' },
                more: [{ text: 'Menu', link: '#sec-main', linkKind: 'section', style: 'secondary' }, { text: 'Visit', link: '', style: 'primary' }],
              })),
              row('row-5', element('el-one', 'button', { text: 'Call', link: '', style: 'primary' })),
              row('row-6', element('el-img', 'image', { src: photo, alt: 'Our shop' }, 6), element('el-empty', 'image', { src: '' }, 6)),
              row('row-7', element('el-social', 'social', {})),
              row('row-8', element('el-gap', 'spacer', { height: 'small' })),
              row('row-9', element('el-card', 'card', {
                background: { type: 'color', value: '#f7ecdd' },
                children: [element('el-child', 'text', { text: 'Inside the card' }), element('el-child2', 'button', { text: 'Order', link: '' })],
              }, 6)),
            ],
          },
        ],
      }],
    },
  };
}
