// The five preparation routines as the entry points call them: read the file, decode it, prepare it.
import { logoFrom, photoFrom, shareFrom, tabIconFrom } from './routines.js';
import { decodePicture } from './decode.js';
import { readAsDataUri } from './read-file.js';

// Read, decode and prepare; resolves to the routine's result or { failure: "read" | "decode" }.
async function prepare(file, routine) {
  let uri;
  try {
    uri = await readAsDataUri(file);
  } catch {
    return { failure: 'read' };
  }
  let picture;
  try {
    picture = await decodePicture(file, uri);
  } catch {
    return { failure: 'decode' };
  }
  try {
    return await routine({ uri, type: file.type, size: file.size, picture });
  } catch {
    // A picture the engine decodes but cannot draw or encode is as unreadable to the person.
    return { failure: 'decode' };
  } finally {
    picture.close();
  }
}

/// Prepare a photo within { maxWidth, budget } (ELEMENT_PHOTO or BACKGROUND_PHOTO).
export const preparePhoto = (file, limits) => prepare(file, (source) => photoFrom(source, limits));
/// Prepare the menu bar logo.
export const prepareLogo = (file) => prepare(file, logoFrom);
/// Prepare the own share picture.
export const prepareSharePicture = (file) => prepare(file, shareFrom);
/// Prepare the tab icon.
export const prepareTabIcon = (file) => prepare(file, tabIconFrom);
