// File work off the main loop: reading and writing a file runs on a worker
// thread, one call at a time per file in the order the calls came, and each
// answer is handed back on the main loop.
#pragma once

#include <functional>
#include <string>

#include "command.h"

namespace loomwell {

// Run `work` on a worker thread and give its answer to `reply` on the main
// loop. Call it on the main loop.
void off_main_loop(std::function<Answer()> work, Reply reply);

// Run `work` on a worker once every earlier job for the file `key` has
// answered, then give its answer to `reply` on the main loop. Call it on the
// main loop.
void in_file_order(const std::string& key, std::function<Answer()> work, Reply reply);

}  // namespace loomwell
