// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>

#include <glib.h>

namespace loomwell::testing {

// A folder kept in memory on Linux: for tests that flush thousands of small
// files, where a busy disk would make them slow.
inline constexpr const char* kMemoryFolder = "/dev/shm";

struct ScratchFolder {
  std::filesystem::path path;

  // Make the folder in the system's temporary folder, or in `under` when it exists.
  explicit ScratchFolder(const char* under = nullptr) {
    if (under && g_file_test(under, G_FILE_TEST_IS_DIR)) {
      g_autofree char* name = g_build_filename(under, "loomwell-test-XXXXXX", nullptr);
      path = g_mkdtemp(name);
    } else {
      g_autofree char* made = g_dir_make_tmp("loomwell-test-XXXXXX", nullptr);
      path = made;
    }
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
};

}  // namespace loomwell::testing
