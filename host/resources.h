// Where the program's read-only files live.
#pragma once

#include <string>

namespace loomwell {

// The folder of read-only resources: <prefix>/share/loomwell for an installed
// program (run from a "bin" folder), else the program's own folder (the build tree).
std::string resource_folder();

// The file URI of the user guide in the resource folder.
std::string guide_uri();

}  // namespace loomwell
