// The small one-page site the engine tests open: the café "Luna" with one white section whose rows
// each test chooses.

/// Give a text element of the given width (of 12 columns) and style.
export const textElement = (id, words, { colSpan = 12, variant = 'body' } = {}) => ({ id, type: 'text', colSpan, props: { text: words, variant } });

/// Give a row holding the elements.
export const row = (id, ...elements) => ({ id, elements });

/// Give the project document: one page "Home" whose section "sec-a" holds the rows.
export const lunaSite = (...rows) => ({
  formatVersion: 2,
  edition: 2027,
  site: {
    settings: { siteName: 'Luna' },
    pages: [{ id: 'home', name: 'Home', sections: [{ id: 'sec-a', background: { type: 'color', value: '#ffffff' }, padding: 'medium', rows }] }],
  },
});
