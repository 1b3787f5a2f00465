// The templates' sample pictures. Here they come from the generated module; the page build puts
// them into inert blocks of the page instead (see build.mjs), so the engine never compiles them.
import { SAMPLE_PHOTOS } from './photos.generated.js';

/// Give a sample picture by file name without ".jpg" ("cafe-about") as a data: URI, or undefined where there is none.
export function samplePhotoFile(name) {
  return SAMPLE_PHOTOS[name];
}
