// Opening a project file for the page: read as UTF-8 text, then let a later Save write it.
#pragma once

#include <string>

#include "command.h"

namespace loomwell {

// Read the project file at `path` and answer its object (`name`, `path`, `text`),
// adding it to the chosen files; fails with the system's or the decoder's text.
Answer open_project(Context& ctx, const std::string& path);

// Record `path` as the last file opened or written.
void remember_as_last_file(Context& ctx, const std::string& path);

}  // namespace loomwell
