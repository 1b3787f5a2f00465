// The languages a website can be written in, with the names the panel shows.
import { makeTable, rowOf } from './table.js';

// The codes in panel order, each with the name the panel shows.
const names = {
  en: 'English',
  hu: 'Hungarian (Magyar)',
  de: 'German (Deutsch)',
  fr: 'French (Français)',
  es: 'Spanish (Español)',
  it: 'Italian (Italiano)',
  pt: 'Portuguese (Português)',
  nl: 'Dutch (Nederlands)',
  pl: 'Polish (Polski)',
  cs: 'Czech (Čeština)',
  sk: 'Slovak (Slovenčina)',
  ro: 'Romanian (Română)',
  hr: 'Croatian (Hrvatski)',
  sl: 'Slovenian (Slovenščina)',
  sr: 'Serbian (Srpski)',
  sv: 'Swedish (Svenska)',
  da: 'Danish (Dansk)',
  nb: 'Norwegian (Norsk)',
  fi: 'Finnish (Suomi)',
  el: 'Greek (Ελληνικά)',
  uk: 'Ukrainian (Українська)',
  ru: 'Russian (Русский)',
  tr: 'Turkish (Türkçe)',
};

/// Holds the twenty-three website languages in panel order, each with its name.
export const LANGUAGES = makeTable(Object.entries(names).map(([id, name]) => ({ id, name })));

/// Read the website's language row from the site settings (default English).
export function readLanguage(settings) {
  return rowOf(LANGUAGES, settings?.lang, 'en');
}
