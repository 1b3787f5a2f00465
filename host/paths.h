// Paths as text: comparing them component by component, showing them to the
// page, and reading the form-encoded path the page sends back.
#pragma once

#include <string>

namespace loomwell {

// Give the comparison key of a path: doubled separators, "." components and a
// trailing separator dropped, ".." kept as it stands.
std::string path_key(const std::string& path);

// Tell whether any component of a path is "..".
bool has_parent_component(const std::string& path);

// Give a path's last component, or "" when it has none (a root, or one ending in "..").
std::string last_component(const std::string& path);

// Join a folder and a name with exactly one separator between them.
std::string join_path(const std::string& folder, const std::string& name);

// Read bytes as UTF-8 text, replacing every invalid sequence with U+FFFD.
std::string lossy_utf8(const std::string& bytes);

// Decode a form field: percent escapes to bytes, "+" to a space, then read as lossy UTF-8.
std::string decode_form_value(const std::string& value);

}  // namespace loomwell
