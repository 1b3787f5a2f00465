/*
 * Names the record file and the site folders, decides which names a website file may have, and
 * turns a record to and from JSON of the form {"files": {name: {"sha256", "size"}}}.
 */
#include "record.h"

#include <nlohmann/json.hpp>

#include "files.h"
#include "remote.h"

namespace loomwell::publish {

const char kRecordName[] = ".loomwell-published.json";

const std::vector<std::string> kSiteFolders = {"photos", "fonts"};

bool is_site_name(const std::string& name) {
  std::string last = name;
  for (const std::string& folder : kSiteFolders)
    if (name.rfind(folder + "/", 0) == 0) last = name.substr(folder.size() + 1);
  return is_writable_name(last) && last != kRecordName && !is_upload_name(last);
}

std::string record_text(const Record& record) {
  nlohmann::json files = nlohmann::json::object();
  for (const auto& [name, entry] : record) files[name] = {{"sha256", entry.digest}, {"size", entry.size}};
  return nlohmann::json{{"files", files}}.dump(1);
}

std::optional<Record> record_from(const std::string& text) {
  // Bad text parses to a discarded value, which is no object, so the function gives nothing
  // instead of throwing.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("files") || !json["files"].is_object()) return std::nullopt;
  Record record;
  for (const auto& [name, value] : json["files"].items()) {
    if (!is_site_name(name) || !value.is_object()) continue;
    const auto digest = value.find("sha256");
    const auto size = value.find("size");
    // An entry whose size is negative, fractional or missing is skipped, and the rest of the
    // record is kept.
    if (digest == value.end() || !digest->is_string() || size == value.end() || !size->is_number_unsigned())
      continue;
    record[name] = Entry{digest->get<std::string>(), size->get<std::uint64_t>()};
  }
  return record;
}

}  // namespace loomwell::publish
