// Where a chosen path lies on the disk, and the file work done there: every
// path below a chosen folder is reached from that folder's descriptor, so no
// link, rename or swapped folder can lead a write outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "beneath.h"

namespace loomwell {

inline constexpr const char* kFolderNotChosen = "That folder was not chosen in Loomwell.";
inline constexpr const char* kFileNotChosen = "That file was not chosen in Loomwell.";

// A chosen path as the host reaches it.
struct Place {
  std::shared_ptr<FolderHandle> root;  // the folder the person chose; null for a file chosen on its own
  std::string path;                    // below `root` ("" for root itself), or absolute when root is null
};

// Give the place of `name` inside the folder at `folder`.
Place below(const Place& folder, const std::string& name);

// Make the folder at `folder` with any missing folders above it inside its
// chosen folder; answers "" (also when it exists) or what went wrong.
std::string make_folder(const Place& folder);

// Tell whether `folder` is an existing folder reached without leaving its chosen folder.
bool is_folder(const Place& folder);

// Replace the file at `file` with `size` bytes at `data` (see replace_file);
// answers "" or what went wrong.
std::string write_at(const Place& file, const std::uint8_t* data, std::size_t size);

}  // namespace loomwell
