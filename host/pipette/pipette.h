// The screen colour pipette: its shared state and whether this system has one.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace loomwell::pipette {

// A captured screen: RGBA bytes, rows top to bottom, in physical pixels.
struct Picture {
  std::vector<std::uint8_t> rgba;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The current screen picture and the pick waiting for its answer.
class Pipette {
 private:
  std::mutex picture_lock_;
  std::optional<Picture> picture_;
  std::mutex pending_lock_;
  std::function<void(std::optional<std::string>)> pending_;
};

// Tell whether a colour can be picked from the screen: X11 only, never under Wayland.
bool available();

}  // namespace loomwell::pipette
