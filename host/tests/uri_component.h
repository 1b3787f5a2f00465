// Escaping text the way the page escapes the paths it sends in headers.
#pragma once

#include <cstring>
#include <string>

#include <glib.h>

namespace loomwell::testing {

// Percent-escape like the page's encodeURIComponent.
inline std::string encode_uri_component(const std::string& text) {
  static const char* keep = "-_.!~*'()";
  std::string out;
  for (const unsigned char c : text) {
    if (c && (g_ascii_isalnum(c) || std::strchr(keep, c))) {
      out += static_cast<char>(c);
    } else {
      char escape[4];
      g_snprintf(escape, sizeof escape, "%%%02X", c);
      out += escape;
    }
  }
  return out;
}

}  // namespace loomwell::testing
