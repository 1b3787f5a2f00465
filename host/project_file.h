// Opening a project file for the page: read as UTF-8 text, then let a later Save write it.
#pragma once

#include <string>

#include "command.h"

namespace loomwell {

// Read the project file at `path` on a worker and answer its object (`name`,
// `path`, `text`) on the main loop, adding it to the chosen files; fails with
// the system's or the decoder's text. Call it on the main loop.
void open_project(Context& ctx, const std::string& path, Reply reply);

// Record `path` as the last file opened or written.
void remember_as_last_file(Context& ctx, const std::string& path);

}  // namespace loomwell
