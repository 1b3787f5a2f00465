// The whole command table and the curtain over the starting window.
#pragma once

#include <vector>

#include "command.h"

namespace loomwell {

// Build every row of the command table.
std::vector<Command> command_table();

// Show the main window, once: by the page's ready call or the start-up fallback.
void lift_curtain(Context& ctx);

}  // namespace loomwell
