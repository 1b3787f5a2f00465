// The pipette's host commands: a whole pick, and what the picker window asks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "command.h"

namespace loomwell::pipette {

// Read a colour the picker sent: trimmed "#" and six hex digits, in lower case; nothing otherwise.
std::optional<std::string> picked_colour(const std::optional<std::string>& sent);

// The rows of the command table for the pipette.
std::vector<Command> pipette_commands();

}  // namespace loomwell::pipette
