// Chosen files and folders, the name rule, and writing only where the person chose.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "places.h"

namespace loomwell {

// The files and folders the person chose in a native dialog, each with the
// place it is reached at; both sets only grow. Paths are compared component by
// component (see path_key).
class Allowed {
 public:
  // The chosen folders, reachable only while their lock is held.
  class Folders {
   public:
    // Give the place of the chosen folder `path`, or nothing when it was not chosen.
    std::optional<Place> find(const std::string& path) const;
    // Add `path`, reached at `place`, to the chosen folders.
    void add(const std::string& path, Place place);

   private:
    friend class Allowed;
    explicit Folders(std::map<std::string, Place>& places) : places_(places) {}
    std::map<std::string, Place>& places_;
  };

  // Add a file the page may write, chosen on its own and reached by its path.
  void add_file(const std::string& path);
  // Add a file the page may write, reached at `place`.
  void add_file(const std::string& path, Place place);
  // Add a folder below which the page may name files and folders; everything
  // below it is reached from the folder as it is now, even if it is later
  // moved or replaced. Answers "" or why the folder cannot be opened.
  std::string add_folder(const std::string& path);
  // Give the place of the chosen file `path`, or nothing when it was not chosen.
  std::optional<Place> file_place(const std::string& path) const;
  // Give the place of the chosen folder `path`, or nothing when it was not chosen.
  std::optional<Place> folder_place(const std::string& path) const;
  // Tell whether `path` is a chosen file.
  bool has_file(const std::string& path) const;
  // Tell whether `path` is a chosen folder.
  bool has_folder(const std::string& path) const;
  // Run `step` holding the chosen-folders lock throughout, so a folder is
  // checked, made and added as one step.
  Answer with_folders(const std::function<Answer(Folders&)>& step);

 private:
  mutable std::mutex files_lock_;
  std::map<std::string, Place> files_;
  mutable std::mutex folders_lock_;
  std::map<std::string, Place> folders_;
};

// Tell whether `name` is a file name Loomwell writes below a chosen folder.
bool is_writable_name(const std::string& name);

// The rows of the command table for dialogs and file writing.
std::vector<Command> file_commands();

}  // namespace loomwell
