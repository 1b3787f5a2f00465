/*
 * Splits a path on "/" into components, dropping empty and "." parts, and builds the comparison
 * key, the parent check and the last-component lookup on that one split, so all three agree on
 * what a component is. The join only looks at the folder's last character. Form decoding turns
 * percent escapes and "+" into raw bytes first, then makes the whole result valid UTF-8 through
 * GLib.
 */
#include "paths.h"

#include <cctype>
#include <vector>

#include <glib.h>

namespace loomwell {

namespace {

std::vector<std::string> components(const std::string& path) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  // The "<=" also runs the step past a last separator; for "a/b/" that step yields an empty part,
  // and for "" it yields one empty part, both dropped.
  while (start <= path.size()) {
    const auto end = std::min(path.find('/', start), path.size());
    std::string part = path.substr(start, end - start);
    if (!part.empty() && part != ".") parts.push_back(std::move(part));
    // One past the separator, or past the end, which ends the loop.
    start = end + 1;
  }
  return parts;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Any character that is not a hex digit gives -1, which the decoder reads as "not an escape".
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

}  // namespace

std::string path_key(const std::string& path) {
  std::string key;
  // A leading "/" is lost in the split and put back below: "//a/./b/" gives "/a/b", and "a//../b"
  // gives "a/../b".
  for (const std::string& part : components(path)) key += (key.empty() ? "" : "/") + part;
  return !path.empty() && path[0] == '/' ? "/" + key : key;
}

bool has_parent_component(const std::string& path) {
  for (const std::string& part : components(path))
    if (part == "..") return true;
  return false;
}

std::string last_component(const std::string& path) {
  const auto parts = components(path);
  // "a/.." gives "", so a name is never taken from a path that climbs out.
  return parts.empty() || parts.back() == ".." ? "" : parts.back();
}

std::string join_path(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string lossy_utf8(const std::string& bytes) {
  g_autofree char* text = g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size()));
  return text;
}

std::string decode_form_value(const std::string& value) {
  std::string bytes;
  for (std::string::size_type i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // An escape needs two more characters: "%4" at the very end stays as written.
    const int high = c == '%' && i + 2 < value.size() ? hex_digit(value[i + 1]) : -1;
    const int low = high >= 0 ? hex_digit(value[i + 2]) : -1;
    if (low >= 0) {
      // "a%2Fb+c" gives "a/b c"; "%2B" gives a literal "+", because escapes are decoded before any
      // "+" could be read.
      bytes += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      // A "%" without two hex digits stays as it is, as browsers decode forms.
      bytes += c == '+' ? ' ' : c;
    }
  }
  return lossy_utf8(bytes);
}

}  // namespace loomwell
