// What the export says to the person: the archive name, the file summary, the hosting advice,
// the messages after an export and the texts of the export dialog.

const HTML_LISTED_IN_SUMMARY = 5;
const HTML_SUMMARY_LIMIT = 6;
const PAGES_LISTED_IN_DIALOG = 6;
const DIALOG_PAGE_LIMIT = 8;

/// Name the ZIP archive after the site: "<name> website.zip" in plain ASCII, or "loomwell-export.zip".
export function archiveName(siteName) {
  const name = String(siteName ?? '')
    .normalize('NFD')
    // Combining marks, and every other character outside printable ASCII, go.
    .replace(/[^\x20-\x7e]/g, '')
    .replace(/[\\/:*?"<>|]/g, '')
    .replace(/\s+/g, ' ')
    .trim();
  return name ? `${name} website.zip` : 'loomwell-export.zip';
}

// Sorts export file names into { pages: HTML file names, styleSheets: other top-level files,
// photos: photo count, fonts: font file count, folders: the names of the folders written }.
function fileKinds(names) {
  const pages = names.filter((name) => name.endsWith('.html') && !name.includes('/'));
  const styleSheets = names.filter((name) => !name.endsWith('.html') && !name.includes('/'));
  const photos = names.filter((name) => name.startsWith('photos/')).length;
  const fonts = names.filter((name) => name.startsWith('fonts/')).length;
  const folders = [...(photos ? ['photos'] : []), ...(fonts ? ['fonts'] : [])];
  return { pages, styleSheets, photos, fonts, folders };
}

function plural(count, one, many) {
  return `${count} ${count === 1 ? one : many}`;
}

function listInProse(items) {
  return items.length < 2 ? items.join('') : `${items.slice(0, -1).join(', ')} and ${items.at(-1)}`;
}

/// Summarise export files in prose, e.g. "index.html, about.html, style.css and a photos folder with 3 pictures in it".
export function fileSummary(names) {
  const { pages, styleSheets, photos, fonts } = fileKinds(names);
  const pageItems = pages.length > HTML_SUMMARY_LIMIT
    ? [...pages.slice(0, HTML_LISTED_IN_SUMMARY), `${pages.length - HTML_LISTED_IN_SUMMARY} more pages`]
    : pages;
  const photoItems = photos ? [`a photos folder with ${plural(photos, 'picture', 'pictures')} in it`] : [];
  const fontItems = fonts ? [`a fonts folder with ${plural(fonts, 'font file', 'font files')} in it`] : [];
  return listInProse([...pageItems, ...styleSheets, ...photoItems, ...fontItems]);
}

/// Advise how to put the files on a host, for 'zip' or 'folder'; may be empty for a folder.
export function hostingAdvice(names, target) {
  const { pages, folders } = fileKinds(names);
  const zip = target === 'zip';
  const advice = [];
  if (folders.length) {
    const upload = folders.length === 1
      ? `Upload the ${folders[0]} folder too, as it is.`
      : `Upload the ${listInProse(folders)} folders too, as they are.`;
    advice.push(zip ? `For your own hosting, unzip it first and upload everything in it. ${upload}` : upload);
  } else if (zip) {
    advice.push('For your own hosting, unzip it first.');
  }
  if (pages.length > 1) {
    advice.push('If you renamed or removed a page since your last upload, delete its old file from your host.');
  }
  return advice.join(' ');
}

/// Compose the message after files were written into a folder.
export function folderExportedMessage(names) {
  const text = `Your website was saved as ${fileSummary(names)}. ${hostingAdvice(names, 'folder')}`
    + ' To put it on the internet, open the Start Here guide and read Getting online.'
    + ' Netlify Drop takes this folder just as it is.';
  return { title: 'Exported', text: text.replace(/ {2,}/g, ' ') };
}

/// Compose the message after the files were downloaded as a ZIP archive of that name.
export function zipExportedMessage(names, archive) {
  return {
    title: 'Exported',
    text: `Your website was saved as ${archive}, which holds ${fileSummary(names)}.`
      + ' To put it on the internet, open the Start Here guide and read Getting online.'
      + ` Netlify Drop takes the zip just as it is. ${hostingAdvice(names, 'zip')}`,
  };
}

/// Give the message shown when writing the export failed.
export function exportFailedMessage() {
  return { title: "Couldn't export", text: 'Something went wrong writing your files. Please try again.' };
}

/// List the export dialog's file entries: [{ name?, note? }] for pages, the style sheet, the photos and the fonts folder.
export function dialogFileList(pageNames, styleSheet, photoCount, fontCount = 0) {
  const shown = pageNames.length > DIALOG_PAGE_LIMIT ? pageNames.slice(0, PAGES_LISTED_IN_DIALOG) : pageNames;
  const entries = shown.map((name) => ({ name }));
  if (shown.length < pageNames.length) entries.push({ note: `and ${pageNames.length - shown.length} more pages` });
  entries.push({ name: styleSheet });
  if (photoCount) {
    entries.push({
      name: 'photos/',
      note: `${plural(photoCount, 'picture', 'pictures')}. Upload this folder too, as it is.`,
    });
  }
  if (fontCount) {
    entries.push({ name: 'fonts/', note: `${plural(fontCount, 'font file', 'font files')}. Upload this folder too, as it is.` });
  }
  return entries;
}

/// Give the fixed texts of the export dialog.
export function exportDialogTexts() {
  return {
    title: 'Export your website',
    intro: 'Export writes the files below, and they belong together. To put them on the internet, read',
    guideSection: 'Getting online',
    introEnd: 'in the Start Here guide.',
    checking: 'Checking that your words are easy to read…',
    credit: 'Include a small credit comment in the exported code (invisible on the site itself)',
    cancel: 'Cancel',
    export: 'Export',
  };
}
