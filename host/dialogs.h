// The three native file dialogs: save, open a project, choose a folder.
#pragma once

#include <string>
#include <vector>

#include "command.h"

namespace loomwell {

// Remove every leading "." from each extension.
std::vector<std::string> bare_extensions(const std::vector<std::string>& extensions);

// Give a saved path the first extension when its file name has none.
std::string with_default_extension(const std::string& path, const std::vector<std::string>& extensions);

// The rows of the command table for the three dialogs; they wait on the main loop.
std::vector<Command> dialog_commands();

}  // namespace loomwell
