// The words that report a picture's intake.
import { sizeText } from '../../document/picture-size.js';

/// Holds the note shown while a photo is being scaled and encoded.
export const OPTIMISING = 'Optimising…';
/// Holds the note shown while a logo, share picture or tab icon is being made.
export const PREPARING = 'Preparing…';
/// Holds the note shown when a file could not be read or decoded.
export const NOT_A_PICTURE = "That file isn't a picture this browser can read.";

/// Say what became of a prepared picture: { bytes, fileBytes, untouched } → the intake note.
export function intakeNote({ bytes, fileBytes, untouched }) {
  if (!untouched && fileBytes > 1.2 * bytes) return `Optimised for the web: ${sizeText(fileBytes)} → ${sizeText(bytes)}.`;
  return `Added, ${sizeText(bytes)}.`;
}
