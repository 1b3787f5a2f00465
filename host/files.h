// Chosen files and folders, the name rule, and writing only where the person chose.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "command.h"

namespace loomwell {

// The files and folders the person chose in a native dialog; both sets only grow.
// Paths are compared component by component (see path_key).
class Allowed {
 public:
  // The chosen folders, reachable only while their lock is held.
  class Folders {
   public:
    // Tell whether `path` is a chosen folder.
    bool has(const std::string& path) const;
    // Add `path` to the chosen folders.
    void add(const std::string& path);

   private:
    friend class Allowed;
    explicit Folders(std::set<std::string>& keys) : keys_(keys) {}
    std::set<std::string>& keys_;
  };

  // Add a file the page may write.
  void add_file(const std::string& path);
  // Add a folder below which the page may name files and folders.
  void add_folder(const std::string& path);
  // Tell whether `path` is a chosen file.
  bool has_file(const std::string& path) const;
  // Tell whether `path` is a chosen folder.
  bool has_folder(const std::string& path) const;
  // Run `step` holding the chosen-folders lock throughout, so a folder is
  // checked, made and added as one step.
  Answer with_folders(const std::function<Answer(Folders&)>& step);

 private:
  mutable std::mutex files_lock_;
  std::set<std::string> files_;
  mutable std::mutex folders_lock_;
  std::set<std::string> folders_;
};

// Tell whether `name` is a file name Loomwell writes below a chosen folder.
bool is_writable_name(const std::string& name);

// The rows of the command table for dialogs and file writing.
std::vector<Command> file_commands();

}  // namespace loomwell
