// The record of what Loomwell put on a server: each file's name, size and
// fingerprint. One copy stays on this computer, one beside the website.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace loomwell::publish {

struct Entry {
  std::string digest;  // SHA-256 as hex
  std::uint64_t size = 0;
  bool operator==(const Entry& other) const { return digest == other.digest && size == other.size; }
};

using Record = std::map<std::string, Entry>;

// The record's file name in the server folder.
extern const char kRecordName[];

// The folders beside the pages that hold the website's other files.
extern const std::vector<std::string> kSiteFolders;

// Tell whether `name` may be a file of the website: a file name Loomwell
// writes, alone or inside one of the site folders ("photos/x.jpg"), and none
// of its own bookkeeping names.
bool is_site_name(const std::string& name);

// Give the record as JSON text.
std::string record_text(const Record& record);

// Read a record; nothing when the text is not one. Entries with names that
// are not website names are dropped, so a planted record can never point
// a removal outside the folder.
std::optional<Record> record_from(const std::string& text);

}  // namespace loomwell::publish
