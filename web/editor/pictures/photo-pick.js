// The hidden file chooser a double click on a picture on the canvas opens.
import { storeElementPicture, takeChosenFile } from './store.js';

let input = null;
let elementId = null;

// The one hidden chooser of the page, made on first use and kept.
function photoPick() {
  if (input) return input;
  input = document.createElement('input');
  input.type = 'file';
  input.accept = 'image/*';
  input.id = 'photoPick';
  input.tabIndex = -1;
  input.className = 'visually-hidden';
  input.setAttribute('aria-hidden', 'true');
  input.addEventListener('change', () => takeChosenFile(input, (file) => storeElementPicture(elementId, file)));
  document.body.append(input);
  return input;
}

/// Open the file chooser for the picture of the image element with this id.
export function choosePhoto(id) {
  const chooser = photoPick();
  chooser.value = '';
  elementId = id;
  chooser.click();
}
