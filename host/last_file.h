// The last-file record: "last-file.txt" in the application data folder, holding
// the path of the last project file opened or written. Every failure is silent.
#pragma once

#include <optional>
#include <string>

namespace loomwell {

// Give the record's path for these values of XDG_DATA_HOME and the home
// folder (either may be null); nothing when neither gives a data folder.
std::optional<std::string> last_file_record(const char* xdg_data_home, const char* home);

// Give the record's path for this process's environment.
std::optional<std::string> last_file_record();

// Tell whether a path's extension is "loomwell", in any letter case.
bool is_remembered_kind(const std::string& path);

// Record `path` as the last file when it is a "loomwell" file.
void remember_last_file(const std::string& path);

// Read the recorded path with white space trimmed; nothing when there is none.
std::optional<std::string> recorded_last_file();

}  // namespace loomwell
