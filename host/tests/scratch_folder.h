// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>

#include <glib.h>

namespace loomwell::testing {

struct ScratchFolder {
  std::filesystem::path path;

  ScratchFolder() {
    g_autofree char* made = g_dir_make_tmp("loomwell-test-XXXXXX", nullptr);
    path = made;
  }
  ~ScratchFolder() { std::filesystem::remove_all(path); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
};

}  // namespace loomwell::testing
