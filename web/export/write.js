// Writing the export: into a folder the person picks, or as a downloaded ZIP archive where
// no folder picker exists.
import { siteSettings } from '../document/settings.js';
import { exportFileSet } from './files.js';
import { zipBytes } from './zip.js';
import { archiveName, exportFailedMessage, folderExportedMessage, zipExportedMessage } from './texts.js';

async function writeFile(folder, name, data) {
  const handle = await folder.getFileHandle(name, { create: true });
  const writable = await handle.createWritable();
  await writable.write(data);
  await writable.close();
}

/// Write files into a folder handle in order; a name with one folder in front ("photos/…", "fonts/…")
/// goes into that sub-folder, got (and made) once.
export async function writeFiles(folder, files) {
  const subFolders = new Map();
  for (const { name, data } of files) {
    const slash = name.indexOf('/');
    if (slash > 0) {
      const sub = name.slice(0, slash);
      if (!subFolders.has(sub)) subFolders.set(sub, await folder.getDirectoryHandle(sub, { create: true }));
      await writeFile(subFolders.get(sub), name.slice(slash + 1), data);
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
