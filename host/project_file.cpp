#include "project_file.h"

#include <glib.h>

#include "file_order.h"
#include "last_file.h"
#include "paths.h"
#include "state.h"

namespace loomwell {

namespace {

// Give the offset of the first byte that is not UTF-8, or npos. Unlike
// g_utf8_validate, NUL counts as the valid character it is.
std::string::size_type first_invalid_byte(const std::string& text) {
  std::string::size_type at = 0;
  while (at < text.size()) {
    const char* end = nullptr;
    if (g_utf8_validate_len(text.data() + at, text.size() - at, &end)) return std::string::npos;
    at = static_cast<std::string::size_type>(end - text.data());
    if (text[at] != '\0') return at;
    ++at;
  }
  return std::string::npos;
}

// Read the project file at `path` into its object; touches no shared state, so it may run on any thread.
Answer read_project(const std::string& path) {
  g_autofree char* contents = nullptr;
  gsize size = 0;
  g_autoptr(GError) error = nullptr;
  if (!g_file_get_contents(path.c_str(), &contents, &size, &error)) return Answer::fail(error->message);
  std::string text(contents, size);
  if (const auto at = first_invalid_byte(text); at != std::string::npos)
    return Answer::fail("The file is not UTF-8 text: byte " + std::to_string(at) + " is invalid.");
  return Answer::of({{"name", lossy_utf8(last_component(path))}, {"path", lossy_utf8(path)}, {"text", std::move(text)}});
}

}  // namespace

void open_project(Context& ctx, const std::string& path, Reply reply) {
  in_file_order(
      path_key(path), [path] { return read_project(path); },
      [context = ctx, path, reply](Answer read) mutable {
        if (!read.failed()) {
          context.state.allowed.add_file(path);
          remember_as_last_file(context, path);
        }
        reply(std::move(read));
      });
}

void remember_as_last_file(Context&, const std::string& path) { remember_last_file(path); }

}  // namespace loomwell
