// The editor's own text font, picked as the web engine would pick it.
#pragma once

#include <string>

namespace loomwell {

// The editor's list of families for its own text (the page's --app-font) from the first one
// this computer has: the web engine reaches the same font but asks fontconfig for every family
// before it once per size and weight, which held up the first layout of the editor's page.
std::string editor_text_families();

}  // namespace loomwell
