// Writing the export: into a folder the person picks, or as a downloaded ZIP archive where
// no folder picker exists.
import { siteSettings } from '../document/settings.js';
import { exportFileSet } from './files.js';
import { zipBytes } from './zip.js';
import { archiveName, exportFailedMessage, folderExportedMessage, zipExportedMessage } from './texts.js';

const PHOTOS_FOLDER = 'photos/';

async function writeFile(folder, name, data) {
  const handle = await folder.getFileHandle(name, { create: true });
  const writable = await handle.createWritable();
  await writable.write(data);
  await writable.close();
}

/// Write files into a folder handle in order; "photos/…" files go into its "photos" sub-folder, got (and made) once.
export async function writeFiles(folder, files) {
  let photos = null;
  for (const { name, data } of files) {
    if (name.startsWith(PHOTOS_FOLDER)) {
      photos ??= await folder.getDirectoryHandle('photos', { create: true });
      await writeFile(photos, name.slice(PHOTOS_FOLDER.length), data);
    } else {
      await writeFile(folder, name, data);
    }
  }
}

function isCancel(error) {
  return error?.name === 'AbortError';
}

async function exportToFolder(files, pickFolder) {
  let folder;
  try {
    folder = await pickFolder();
  } catch (error) {
    if (isCancel(error)) return null;
    throw error;
  }
  await writeFiles(folder, files);
  return folderExportedMessage(files.map((file) => file.name));
}

function exportAsZip(doc, files, download, date) {
  const name = archiveName(siteSettings(doc).siteName);
  download(name, zipBytes(files, date));
  return zipExportedMessage(files.map((file) => file.name), name);
}

/// Export the site and give the message to show ({ title, text }), or null when the person cancelled the folder dialog.
/// Options: credit; pickFolder (resolves to a folder handle, rejects with an AbortError on cancel; absent: ZIP);
/// download(name, bytes) hands the ZIP archive to the browser; date stamps the archive's entries.
export async function exportWebsite(doc, { credit, pickFolder, download, date = new Date() }) {
  try {
    const files = exportFileSet(doc, { credit });
    return pickFolder ? await exportToFolder(files, pickFolder) : exportAsZip(doc, files, download, date);
  } catch {
    return exportFailedMessage();
  }
}
