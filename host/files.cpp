#include "files.h"

#include <cerrno>
#include <cstring>

#include <glib.h>

#include "dialogs.h"
#include "paths.h"
#include "project_file.h"
#include "safe_write.h"
#include "state.h"

namespace loomwell {

bool Allowed::Folders::has(const std::string& path) const { return keys_.count(path_key(path)) > 0; }

void Allowed::Folders::add(const std::string& path) { keys_.insert(path_key(path)); }

void Allowed::add_file(const std::string& path) {
  std::lock_guard lock(files_lock_);
  files_.insert(path_key(path));
}

void Allowed::add_folder(const std::string& path) {
  std::lock_guard lock(folders_lock_);
  folders_.insert(path_key(path));
}

bool Allowed::has_file(const std::string& path) const {
  std::lock_guard lock(files_lock_);
  return files_.count(path_key(path)) > 0;
}

bool Allowed::has_folder(const std::string& path) const {
  std::lock_guard lock(folders_lock_);
  return folders_.count(path_key(path)) > 0;
}

Answer Allowed::with_folders(const std::function<Answer(Folders&)>& step) {
  std::lock_guard lock(folders_lock_);
  Folders folders(folders_);
  return step(folders);
}

bool is_writable_name(const std::string& name) {
  if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
  if (name.back() == ' ' || name.back() == '.') return false;
  if (!g_utf8_validate_len(name.data(), name.size(), nullptr)) return false;
  for (const char* p = name.c_str(); *p; p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return false;
    if (c < 0x80 && std::strchr("<>:\"/\\|?*", static_cast<int>(c))) return false;
  }
  return true;
}

namespace {

const char* const kFolderNotChosen = "That folder was not chosen in Loomwell.";
const char* const kFileNotChosen = "That file was not chosen in Loomwell.";

// Refuse a name with the name rule's message, the name inserted as sent.
Answer bad_name(const std::string& name) { return Answer::fail("Not a file name Loomwell writes: " + name); }

// Answer a folder below a chosen one, made when asked, and choose it too.
Answer child_dir(Context& ctx, const Call& call) {
  const std::string parent = call.args.at("parent");
  const std::string name = call.args.at("name");
  const bool create = call.args.at("create");
  return ctx.state.allowed.with_folders([&](Allowed::Folders& folders) {
    if (!folders.has(parent)) return Answer::fail(kFolderNotChosen);
    if (!is_writable_name(name)) return bad_name(name);
    const std::string folder = join_path(parent, name);
    if (create && g_mkdir_with_parents(folder.c_str(), 0777) != 0) return Answer::fail(g_strerror(errno));
    if (!create && !g_file_test(folder.c_str(), G_FILE_TEST_IS_DIR))
      return Answer::fail("There is no folder called " + name + ".");
    folders.add(folder);
    return Answer::of(folder);
  });
}

// Answer a file path below a chosen folder and choose it; the file need not exist.
Answer child_file(Context& ctx, const Call& call) {
  const std::string parent = call.args.at("parent");
  const std::string name = call.args.at("name");
  if (!ctx.state.allowed.has_folder(parent)) return Answer::fail(kFolderNotChosen);
  if (!is_writable_name(name)) return bad_name(name);
  const std::string file = join_path(parent, name);
  ctx.state.allowed.add_file(file);
  return Answer::of(file);
}

// Tell whether a header value holds only visible ASCII characters, spaces and tabs.
bool is_visible_ascii(const std::string& value) {
  for (const char c : value)
    if (c != '\t' && (c < 0x20 || c > 0x7e)) return false;
  return true;
}

// Write the call's bytes to a chosen file through a temporary file.
Answer write_file(Context& ctx, const Call& call) {
  if (!call.bytes) return Answer::fail("write_file expects the file's bytes.");
  const auto header = call.headers.find("x-path");
  if (header == call.headers.end() || !is_visible_ascii(header->second))
    return Answer::fail("write_file needs an x-path header.");
  const std::string target = decode_form_value(header->second);
  // ".." could lead from a chosen file's folder anywhere, so it is refused even when it lands on a chosen file.
  if (has_parent_component(target) || !ctx.state.allowed.has_file(target)) return Answer::fail(kFileNotChosen);
  // The clean form: a chosen path written with "." or doubled separators names the same file.
  const std::string path = path_key(target);
  if (std::string error = replace_file(path, *call.bytes); !error.empty()) return Answer::fail(error);
  remember_as_last_file(ctx, path);
  return Answer::none();
}

}  // namespace

std::vector<Command> file_commands() {
  std::vector<Command> rows = {
      immediate("child_dir", Caller::Any,
                {{"parent", ArgType::String}, {"name", ArgType::String}, {"create", ArgType::Boolean}}, child_dir),
      immediate("child_file", Caller::Any, {{"parent", ArgType::String}, {"name", ArgType::String}}, child_file),
      immediate("write_file", Caller::Any, {}, write_file),
  };
  for (Command& row : dialog_commands()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace loomwell
