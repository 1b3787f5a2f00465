// Small site documents for the page and export tests, built from a few helpers.

let counter = 0;
const nextId = (prefix) => `${prefix}-${(counter += 1)}`;

/// Make a distinct picture data URI of a media type, with bytes derived from a seed.
export function picture(seed, type = 'png') {
  const bytes = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10, ...Buffer.from(String(seed)), String(seed).length % 256, 0, 255]);
  return `data:image/${type};base64,${bytes.toString('base64')}`;
}

/// Make a text element.
export function text(words, variant = 'body') {
  return { id: nextId('el'), type: 'text', props: { text: words, variant } };
}

/// Make an image element.
export function image(src, alt = '') {
  return { id: nextId('el'), type: 'image', colSpan: 6, props: { src, alt } };
}

/// Make a button element whose first item has the link; more items follow.
export function button(link, words = 'Call us', ...more) {
  const extra = more.map((item) => ({ text: 'More', ...item }));
  return { id: nextId('el'), type: 'button', props: { text: words, link, ...(extra.length ? { more: extra } : {}) } };
}

/// Make a card element with children and optional props.
export function card(children, props = {}) {
  return { id: nextId('el'), type: 'card', colSpan: 6, props: { children, ...props } };
}

/// Make a section of rows, each row a list of elements.
export function section(rows, props = {}) {
  return { id: nextId('sec'), rows: rows.map((elements) => ({ id: nextId('row'), elements })), ...props };
}

/// Make a section whose background is a photo.
export function photoSection(src, rows = []) {
  return section(rows, { background: { type: 'image', value: '#333333', image: src } });
}

/// Make a page with sections; the first page of a site should be given id "home".
export function page(name, sections = [], props = {}) {
  return { id: props.id ?? nextId('pg'), name, sections, ...props };
}

/// Make a site document from settings, pages and an optional shared footer.
export function site(settings, pages, footer) {
  return {
    formatVersion: 6,
    edition: 2027,
    site: { settings: { includeCredit: true, textScale: 2, ...settings }, pages, ...(footer ? { footer } : {}) },
  };
}
