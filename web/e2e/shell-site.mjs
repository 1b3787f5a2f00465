// The site the editor-frame tests open, in Chromium and in the real program.
const text = (id, words, props = {}) => ({ id, type: 'text', colSpan: 12, props: { text: words, variant: 'body', ...props } });
const section = (id, rows, extra = {}) => ({ id, background: { type: 'color', value: '#ffffff' }, padding: 'medium', rows, ...extra });

/// Make a small site with something of every kind a click can select, and pages of the given names.
export function shellSite(pageNames = ['Home']) {
  return {
    formatVersion: 2,
    edition: 2027,
    site: {
      settings: { siteName: 'Luna', nav: { enabled: true }, social: { instagram: '@luna' }, socialBottom: true },
      pages: pageNames.map((name, n) => ({
        id: n === 0 ? 'home' : `pg-${n}`,
        name,
        sections: n > 0 ? [section(`sec-p${n}`, [{ id: `row-p${n}`, elements: [text(`el-p${n}`, `Words of ${name}`)] }])] : [
          section('sec-a', [
            { id: 'row-a', elements: [text('el-words', '<p>Read <a href="https://example.com/a">our story</a> today.</p>')] },
            {
              id: 'row-b',
              elements: [
                { id: 'el-card', type: 'card', colSpan: 6, props: { padding: 'medium', children: [text('el-child', 'Inside the card')] } },
                { id: 'el-note', type: 'text', colSpan: 6, props: { text: 'Beside the card' } },
              ],
            },
          ], { sectionType: 'hero', navLabel: 'Welcome' }),
          section('sec-b', [{ id: 'row-c', elements: [text('el-more', 'More words')] }]),
        ],
      })),
    },
  };
}

