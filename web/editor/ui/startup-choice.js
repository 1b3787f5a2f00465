// The start-up choice lists of the gallery and the About dialog.
import { readStartupChoice, storeStartupChoice } from '../project/startup.js';

const OPTIONS = [
  { value: 'gallery', label: 'Show this start screen', aboutLabel: 'Show the start screen' },
  { value: 'last', label: 'Open the last file I worked on' },
  { value: 'blank', label: 'Start with an empty page' },
];

function storage() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

const canOpenLast = () => typeof window.LoomwellHost?.lastFile === 'function';

/// Fill a start-up list with the offered options (About labels when asked) and select the current choice.
export function fillStartupList(select, aboutLabels) {
  const offered = OPTIONS.filter((option) => option.value !== 'last' || canOpenLast());
  select.replaceChildren(...offered.map((option) => new Option(aboutLabels ? option.aboutLabel ?? option.label : option.label, option.value)));
  select.value = readStartupChoice(storage(), canOpenLast());
}

/// Store the choice whenever either list changes; a change in the About list also refreshes the gallery's.
export function setUpStartupLists() {
  const gallery = document.getElementById('startupPick');
  gallery.addEventListener('change', () => storeStartupChoice(storage(), gallery.value, canOpenLast()));
  const about = document.getElementById('aboutStartPick');
  about.addEventListener('change', () => {
    storeStartupChoice(storage(), about.value, canOpenLast());
    fillStartupList(gallery, false);
  });
}
