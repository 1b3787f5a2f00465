// Chosen files and folders, the name rule, and writing only where the person chose.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "command.h"

namespace loomwell {

// The files and folders the person chose in a native dialog; both sets only grow.
class Allowed {
 public:
  void add_file(const std::string& path);
  void add_folder(const std::string& path);
  bool has_file(const std::string& path) const;
  bool has_folder(const std::string& path) const;

 private:
  mutable std::mutex files_lock_;
  std::set<std::string> files_;
  mutable std::mutex folders_lock_;
  std::set<std::string> folders_;
};

// The rows of the command table for dialogs and file writing.
std::vector<Command> file_commands();

}  // namespace loomwell
