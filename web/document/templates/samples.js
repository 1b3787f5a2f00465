// What a template puts into a new site for the person to replace: its sample words and the
// descriptions of its sample photos. Titles and button words ("Our Story", "Get Directions")
// are not among them: a real site keeps words like those.
import { samplePhotoFile } from './sample-photos.js';
import { SHARED_WORDS, TEMPLATES } from './table.js';

/// Give a template's sample photo by template key and photo name ("about", "1" to "3"), or undefined.
export function samplePhoto(key, name) {
  return samplePhotoFile(`${key}-${name}`);
}

const SAMPLE_WORDS = new Set([
  ...TEMPLATES.flatMap((record) => [
    record.bizName, record.footer, record.tagline, record.about,
    ...record.services.map(([, words]) => words), record.servicesNote,
  ]),
  ...SHARED_WORDS.reviews, SHARED_WORDS.reviewer, SHARED_WORDS.address, SHARED_WORDS.hours,
].filter(Boolean));

// Each sample description with where its photo is (template key and photo name). The photo itself
// is read only when compared: in the page the photos come from its data blocks, which can come
// after its first screen.
const DESCRIBED = new Map(TEMPLATES.flatMap((record) => [
  [record.aboutAlt, [record.key, 'about']],
  ...record.galleryAlts.map((description, n) => [description, [record.key, String(n + 1)]]),
]));

// Plain words as the templates write them: each line trimmed, no blank lines at either end.
const tidy = (words) => String(words).split('\n').map((line) => line.replace(/\s+/g, ' ').trim()).join('\n').trim();

/// Tell whether plain words (lines split by "\n") are still exactly a template's sample words.
export function isSampleWords(words) {
  return typeof words === 'string' && SAMPLE_WORDS.has(tidy(words));
}

/// Tell whether a picture description is still the description of a template's sample photo.
export function isSampleDescription(alt) {
  return typeof alt === 'string' && DESCRIBED.has(alt.trim());
}

/// Tell whether a picture keeps a sample photo's description while showing another picture.
export function describesAnotherPicture(src, alt) {
  return isSampleDescription(alt) && samplePhoto(...DESCRIBED.get(alt.trim())) !== src;
}
