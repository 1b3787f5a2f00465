// Page file names: "index.html" for the home page, a slug of the name for every other page.

/// Make the slug of a page name: plain lower-case letters and digits joined by "-", or "page".
export function pageSlug(name) {
  const slug = String(typeof name === 'string' ? name : '')
    .normalize('NFD')
    .replace(/[\u0300-\u036f]/g, '')
    .toLowerCase()
    .replace(/ß/g, 'ss')
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '')
    .slice(0, 60)
    .replace(/-+$/, '');
  return slug || 'page';
}

/// List the file names of pages in order: "index.html" first, then free slugs plus ".html".
export function fileNamesOf(pages) {
  const taken = new Set(['index']);
  // The next number to try for each slug: every lower one is taken already, so thousands of
  // pages of one name do not each count up from 2 again.
  const nextNumber = new Map();
  return pages.map((page, index) => {
    if (index === 0) return 'index.html';
    const slug = pageSlug(page.name);
    let name = slug;
    let n = nextNumber.get(slug) ?? 2;
    while (taken.has(name)) name = `${slug}-${n++}`;
    nextNumber.set(slug, n);
    taken.add(name);
    return name + '.html';
  });
}
