/*
 * Finds the read-only resource folder from the running executable's path, and builds the user
 * guide's file URI inside it.
 */
#include "resources.h"

#include <glib.h>

#include "values.h"

namespace loomwell {

std::string resource_folder() {
  // Without the executable's path, the fallback is the relative ".".
  g_autofree char* exe = g_file_read_link("/proc/self/exe", nullptr);
  if (!exe) return ".";
  g_autofree char* dir = g_path_get_dirname(exe);
  g_autofree char* base = g_path_get_basename(dir);
  // e.g. /usr/bin/loomwell gives dir /usr/bin, base "bin", and so /usr/share/loomwell.
  if (g_strcmp0(base, "bin") != 0) return dir;
  g_autofree char* prefix = g_path_get_dirname(dir);
  g_autofree char* installed = g_build_filename(prefix, "share", "loomwell", nullptr);
  return installed;
}

std::string guide_uri() {
  g_autofree char* path = g_build_filename(resource_folder().c_str(), kGuideFile, nullptr);
  g_autofree char* uri = g_filename_to_uri(path, nullptr, nullptr);
  // g_filename_to_uri refuses relative paths, so the "." fallback ends up as "".
  return uri ? uri : "";
}

}  // namespace loomwell
