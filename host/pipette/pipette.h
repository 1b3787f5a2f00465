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

// Receives the colour a pick ended with ("#rrggbb"), or nothing.
using Finisher = std::function<void(std::optional<std::string> colour)>;

// The current screen picture and the pick waiting for its answer. The pipette
// is open exactly while a pick waits; each field has its own lock.
class Pipette {
 public:
  // Tell whether a pick is waiting for its answer.
  bool is_open() const;
  // Open the pipette on `picture` with the pick's finisher; false (and nothing
  // changed) when a pick is already waiting.
  bool open(Picture picture, Finisher finisher);
  // Close the pipette without answering, as if it had never opened.
  void abandon();
  // End the waiting pick with `colour`; only the first finish after opening answers.
  void finish(std::optional<std::string> colour);
  // Forget the picture.
  void drop_picture();
  // Run `read` on the picture under its lock; false when there is none.
  bool with_picture(const std::function<void(const Picture&)>& read) const;

 private:
  mutable std::mutex picture_lock_;
  std::optional<Picture> picture_;
  mutable std::mutex pending_lock_;
  Finisher pending_;
};

// Tell whether a colour can be picked from the screen: X11 only, never under Wayland.
bool available();

}  // namespace loomwell::pipette
