// The templates' sample pictures. Here they come from the generated module; the page build puts
// them into inert blocks of the page instead (see build.mjs), so the engine never compiles them.
import { SAMPLE_PHOTOS } from './sample-photos.generated.js';

/// Give a sample picture (file name without ".jpg") as a data: URI, or undefined where there is none.
export function samplePhoto(name) {
  return SAMPLE_PHOTOS[name];
}
