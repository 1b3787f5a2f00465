#include "files.h"

#include <cerrno>
#include <cstring>

#include <glib.h>

#include "dialogs.h"
#include "file_order.h"
#include "paths.h"
#include "project_file.h"
#include "state.h"

namespace loomwell {

namespace {

// Give the place kept for `path` in `places`, compared by path_key.
std::optional<Place> place_of(const std::map<std::string, Place>& places, const std::string& path) {
  const auto found = places.find(path_key(path));
  return found == places.end() ? std::nullopt : std::optional<Place>(found->second);
}

}  // namespace

std::optional<Place> Allowed::Folders::find(const std::string& path) const { return place_of(places_, path); }

void Allowed::Folders::add(const std::string& path, Place place) { places_[path_key(path)] = std::move(place); }

void Allowed::add_file(const std::string& path) { add_file(path, Place{nullptr, path_key(path)}); }

void Allowed::add_file(const std::string& path, Place place) {
  std::lock_guard lock(files_lock_);
  files_[path_key(path)] = std::move(place);
}

std::string Allowed::add_folder(const std::string& path) {
  std::shared_ptr<FolderHandle> folder = open_folder(path);
  if (!folder) return g_strerror(errno);
  std::lock_guard lock(folders_lock_);
  folders_[path_key(path)] = Place{std::move(folder), ""};
  return "";
}

std::optional<Place> Allowed::file_place(const std::string& path) const {
  std::lock_guard lock(files_lock_);
  return place_of(files_, path);
}

std::optional<Place> Allowed::folder_place(const std::string& path) const {
  std::lock_guard lock(folders_lock_);
  return place_of(folders_, path);
}

bool Allowed::has_file(const std::string& path) const { return file_place(path).has_value(); }

bool Allowed::has_folder(const std::string& path) const { return folder_place(path).has_value(); }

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

// Refuse a name with the name rule's message, the name inserted as sent.
Answer bad_name(const std::string& name) { return Answer::fail("Not a file name Loomwell writes: " + name); }

// Answer a folder below a chosen one, made when asked, and choose it too.
Answer child_dir(Context& ctx, const Call& call) {
  const std::string parent = call.args.at("parent");
  const std::string name = call.args.at("name");
  const bool create = call.args.at("create");
  return ctx.state.allowed.with_folders([&](Allowed::Folders& folders) {
    const std::optional<Place> above = folders.find(parent);
    if (!above) return Answer::fail(kFolderNotChosen);
    if (!is_writable_name(name)) return bad_name(name);
    const Place place = below(*above, name);
    if (create) {
      if (std::string error = make_folder(place); !error.empty()) return Answer::fail(error);
    } else if (!is_folder(place)) {
      return Answer::fail("There is no folder called " + name + ".");
    }
    const std::string folder = join_path(parent, name);
    folders.add(folder, place);
    return Answer::of(folder);
  });
}

// Answer a file path below a chosen folder and choose it; the file need not exist.
Answer child_file(Context& ctx, const Call& call) {
  const std::string parent = call.args.at("parent");
  const std::string name = call.args.at("name");
  const std::optional<Place> above = ctx.state.allowed.folder_place(parent);
  if (!above) return Answer::fail(kFolderNotChosen);
  if (!is_writable_name(name)) return bad_name(name);
  const std::string file = join_path(parent, name);
  ctx.state.allowed.add_file(file, below(*above, name));
  return Answer::of(file);
}

// Tell whether a header value holds only visible ASCII characters, spaces and tabs.
bool is_visible_ascii(const std::string& value) {
  for (const char c : value)
    if (c != '\t' && (c < 0x20 || c > 0x7e)) return false;
  return true;
}

// Write the call's bytes to a chosen file through a temporary file, on a
// worker after every earlier call for the same file.
void write_file(Context& ctx, const Call& call, Reply reply) {
  if (!call.bytes) return reply(Answer::fail("write_file expects the file's bytes."));
  const auto header = call.headers.find("x-path");
  if (header == call.headers.end() || !is_visible_ascii(header->second))
    return reply(Answer::fail("write_file needs an x-path header."));
  const std::string target = decode_form_value(header->second);
  // ".." could lead from a chosen file's folder anywhere, so it is refused even when it lands on a chosen file.
  const std::optional<Place> place = has_parent_component(target) ? std::nullopt : ctx.state.allowed.file_place(target);
  if (!place) return reply(Answer::fail(kFileNotChosen));
  // The clean form: a chosen path written with "." or doubled separators names the same file.
  const std::string path = path_key(target);
  in_file_order(
      path,
      [file = *place, body = *call.bytes] {
        const std::string error = write_at(file, body.data(), body.size());
        return error.empty() ? Answer::none() : Answer::fail(error);
      },
      [context = ctx, path, reply](Answer written) mutable {
        if (!written.failed()) remember_as_last_file(context, path);
        reply(std::move(written));
      });
}

}  // namespace

std::vector<Command> file_commands() {
  std::vector<Command> rows = {
      immediate("child_dir", Caller::Any,
                {{"parent", ArgType::String}, {"name", ArgType::String}, {"create", ArgType::Boolean}}, child_dir),
      immediate("child_file", Caller::Any, {{"parent", ArgType::String}, {"name", ArgType::String}}, child_file),
      waiting("write_file", Caller::Any, {}, write_file),
  };
  for (Command& row : dialog_commands()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace loomwell
