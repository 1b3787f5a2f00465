/*
 * Locates, writes and reads the last-file record. Its folder comes from an absolute XDG_DATA_HOME,
 * or else from the home folder's ".local/share", with kAppId as a subfolder. Only paths ending in
 * ".loomwell" are written, and reading answers the trimmed text only when it is valid UTF-8 and
 * not empty.
 */
#include "last_file.h"

#include <cstdlib>

#include <glib.h>

#include "paths.h"
#include "values.h"

namespace loomwell {

std::optional<std::string> last_file_record(const char* xdg_data_home, const char* home) {
  std::string data;
  // A relative XDG_DATA_HOME would depend on where the program was started, so it is ignored.
  if (xdg_data_home && g_path_is_absolute(xdg_data_home)) data = xdg_data_home;
  else if (home && *home) data = join_path(home, ".local/share");
  else return std::nullopt;
  return join_path(join_path(data, kAppId), "last-file.txt");
}

std::optional<std::string> last_file_record() {
  return last_file_record(std::getenv("XDG_DATA_HOME"), g_get_home_dir());
}

bool is_remembered_kind(const std::string& path) {
  const std::string name = last_component(path);
  const auto dot = name.rfind('.');
  // A name that only starts with a dot (".loomwell") has no extension.
  if (dot == std::string::npos || dot == 0) return false;
  // The comparison ignores letter case, so "Shop.LOOMWELL" counts, while "a.loomwell.bak" does not
  // because only the text after the last dot is compared.
  return g_ascii_strcasecmp(name.c_str() + dot + 1, "loomwell") == 0;
}

void remember_last_file(const std::string& path) {
  if (!is_remembered_kind(path)) return;
  const auto record = last_file_record();
  if (!record) return;
  g_autofree char* folder = g_path_get_dirname(record->c_str());
  // The results of making the folder and writing the file are not checked, so a failure leaves no
  // trace.
  g_mkdir_with_parents(folder, 0777);
  const std::string text = lossy_utf8(path);
  g_file_set_contents(record->c_str(), text.data(), static_cast<gssize>(text.size()), nullptr);
}

std::optional<std::string> recorded_last_file() {
  const auto record = last_file_record();
  if (!record) return std::nullopt;
  g_autofree char* contents = nullptr;
  gsize size = 0;
  if (!g_file_get_contents(record->c_str(), &contents, &size, nullptr)) return std::nullopt;
  if (!g_utf8_validate_len(contents, size, nullptr)) return std::nullopt;
  std::string text = g_strstrip(contents);
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace loomwell
