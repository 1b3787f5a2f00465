/*
 * Stores what this computer remembers about publishing as JSON files under one folder:
 * identities.json maps each server's identity_key to the identity the person accepted, and records
 * holds one file per project and server. Every change rewrites a whole file through write_file, so
 * each accept or forget reads the current file first and writes all of it back.
 */
#include "ledger.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <nlohmann/json.hpp>

#include "paths.h"
#include "remote.h"
#include "values.h"

namespace loomwell::publish {

namespace {

// A missing or unreadable file gives nothing; the error is dropped.
std::optional<std::string> read_file(const std::string& path) {
  g_autofree gchar* text = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path.c_str(), &text, &length, nullptr)) return std::nullopt;
  return std::string(text, length);
}

// Write through a temporary file, so a crash leaves the old text or the new.
std::string write_file(const std::string& folder, const std::string& name, const std::string& text) {
  // Missing folders are made with mode 0700 and the file is written with 0600.
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0) return g_strerror(errno);
  g_autoptr(GError) error = nullptr;
  const std::string path = join_path(folder, name);
  if (!g_file_set_contents_full(path.c_str(), text.data(), static_cast<gssize>(text.size()),
                                G_FILE_SET_CONTENTS_CONSISTENT, 0600, &error))
    return error->message;
  return "";
}

constexpr char kIdentities[] = "identities.json";

std::string identity_key(const Server& server) { return kind_name(server.kind) + " " + host_and_port(server); }

nlohmann::json identities(const std::string& folder) {
  // Parsed without exceptions: a missing or damaged file reads as an empty object, and the next
  // accept then overwrites it with only the new entry.
  nlohmann::json json = nlohmann::json::parse(read_file(join_path(folder, kIdentities)).value_or(""), nullptr, false);
  return json.is_object() ? json : nlohmann::json::object();
}

}  // namespace

Ledger::Ledger(std::string folder) : folder_(std::move(folder)) {}

std::string Ledger::identity(const Server& server) const {
  const nlohmann::json known = identities(folder_);
  const auto found = known.find(identity_key(server));
  // A non-string entry counts as no identity.
  return found != known.end() && found->is_string() ? found->get<std::string>() : "";
}

std::string Ledger::accept(const Server& server, const std::string& identity) const {
  nlohmann::json known = identities(folder_);
  known[identity_key(server)] = identity;
  return write_file(folder_, kIdentities, known.dump(1));
}

void Ledger::forget_identity(const Server& server) const {
  nlohmann::json known = identities(folder_);
  // Rewritten only when an entry was removed; a write failure is not reported.
  if (known.erase(identity_key(server))) write_file(folder_, kIdentities, known.dump(1));
}

std::string Ledger::record_path(const std::string& project, const Server& server) const {
  // One file per project and server, named by a digest so no outside text becomes a path.
  const std::string key = project + "\n" + identity_key(server) + "\n" + server.user + "\n" + server.folder;
  return join_path(join_path(folder_, "records"), hex_digest(key) + ".json");
}

std::optional<Record> Ledger::record(const std::string& project, const Server& server) const {
  const std::optional<std::string> text = read_file(record_path(project, server));
  return text ? record_from(*text) : std::nullopt;
}

void Ledger::keep_record(const std::string& project, const Server& server, const Record& record) const {
  const std::string path = record_path(project, server);
  g_autofree gchar* folder = g_path_get_dirname(path.c_str());
  g_autofree gchar* name = g_path_get_basename(path.c_str());
  write_file(folder, name, record_text(record));
}

Ledger user_ledger() { return Ledger(join_path(join_path(g_get_user_data_dir(), kAppId), "publish")); }

}  // namespace loomwell::publish
