#include "pipette/pipette.h"

#include <cstdlib>
#include <cstring>

namespace loomwell::pipette {

bool available() {
  const char* session = std::getenv("XDG_SESSION_TYPE");
  if (session && std::strcmp(session, "wayland") == 0) return false;
  return std::getenv("WAYLAND_DISPLAY") == nullptr && std::getenv("DISPLAY") != nullptr;
}

}  // namespace loomwell::pipette
