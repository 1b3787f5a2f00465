// Files handed to the program: the one named at launch, those that arrive
// from later launches, and the last file the person worked on.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "command.h"

namespace loomwell {

// The launch slot, the arrival slot and whether the page has asked yet.
class Incoming {
 public:
  // Put the file named at start-up into the launch slot.
  void set_launch(std::string path);
  // Note that the page has asked for its launch file; it stays noted.
  void mark_asked();
  // Tell whether a file waits in the launch slot.
  bool has_launch();
  // Take the launch slot's path, leaving the slot empty.
  std::optional<std::string> take_launch();
  // Take the arrival slot's path, leaving the slot empty.
  std::optional<std::string> take_arrival();
  // Hand over a file from a later launch: before the page has asked it waits
  // in the launch slot; afterwards it goes into the arrival slot and
  // `announce` runs, both under the page-has-asked lock.
  void deliver(std::string path, const std::function<void()>& announce);

 private:
  std::mutex launch_lock_;
  std::optional<std::string> launch_;
  std::mutex arrival_lock_;
  std::optional<std::string> arrival_;
  std::mutex asked_lock_;
  bool asked_ = false;
};

// Find the project file a command line names: the first argument after the
// program that is not an option and names an existing regular file, "file:"
// addresses read as local paths and relative paths taken from `cwd`.
std::optional<std::string> find_file_in_command_line(const std::vector<std::string>& argv, const std::string& cwd);

// The script that tells the page a file has arrived.
inline constexpr const char* kArrivalScript = "window.__loomwellIncoming && window.__loomwellIncoming()";

// Take in a later launch's command line: bring the window forward and hand its file to the page.
void receive_launch(Context& ctx, const std::vector<std::string>& argv, const std::string& cwd);

// The rows of the command table for the launch file, arrived files and the last file.
std::vector<Command> launch_commands();

}  // namespace loomwell
