// Small site documents for tests, shaped like the ones the builder writes.

const settings = () => ({
  includeCredit: true, accent: '#2b6a4f', siteName: 'Test Site', description: '', textScale: 2,
  nav: { enabled: false, sticky: true }, social: {}, socialBottom: false,
});

/// Make an element of a type with props and an optional span.
export const element = (id, type, props = {}, colSpan = 12) => ({ id, type, colSpan, props });
/// Make a text element.
export const text = (id, words, extra = {}) => element(id, 'text', { text: words, variant: 'body', ...extra });
/// Make a row of elements.
export const row = (id, ...elements) => ({ id, elements });
/// Make a section of rows.
export const section = (id, rows, extra = {}) => ({
  id, sectionType: 'custom', background: { type: 'color', value: '#ffffff' }, padding: 'medium', rows, ...extra,
});

/// Make the plainest document: a hero, text, an image, one primary button and a spacer in the default fonts.
export function plainDocument() {
  return {
    formatVersion: 2,
    edition: 2027,
    site: {
      settings: settings(),
      pages: [{
        id: 'home', name: 'Home',
        sections: [section('sec-a', [
          row('row-a', text('el-a', 'Hello <strong>there</strong>', { variant: 'heading', align: 'center' })),
          row('row-b', element('el-b', 'image', { src: 'data:image/png;base64,AAAA', alt: 'A', fit: 'cover' }, 6),
            element('el-c', 'button', { text: 'Go', link: '#sec-a', style: 'secondary', openInNewTab: false }, 6)),
          row('row-c', element('el-d', 'spacer', { height: 'small' })),
        ], { sectionType: 'hero' })],
      }],
    },
  };
}

/// Make a two-page document with a shared footer, cards, button groups and links.
export function richDocument() {
  const doc = plainDocument();
  doc.site.settings.fonts = { heading: 'fraunces', body: 'figtree' };
  doc.site.settings.buttonShape = 'pill';
  doc.site.pages[0].sections.push(section('sec-b', [
    row('row-d', element('el-e', 'card', {
      children: [text('el-f', 'In a card'), element('el-g', 'button', { text: 'Call', link: 'tel:+361', linkKind: 'phone' })],
      padding: 'small', background: { type: 'color', value: '#1f2937' }, textTone: 'light',
    }, 4), element('el-h', 'button', {
      text: 'One', link: 'page:pg-2', more: [{ text: 'Two', link: 'https://example.com', openInNewTab: true }], align: 'center',
    }, 8)),
  ], { sectionType: 'services', inNav: true, navLabel: 'Services' }));
  doc.site.pages.push({ id: 'pg-2', name: 'Menu', inNav: true, navLabel: 'Menu', sections: [section('sec-c', [
    row('row-e', text('el-i', '<ul><li>Tea</li><li><span style="color:#b83d0b">Cake</span></li></ul>')),
  ])] });
  doc.site.footer = section('sec-f', [row('row-f', text('el-j', '© Test'))], { sectionType: 'footer' });
  return doc;
}
