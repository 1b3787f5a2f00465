// What a pick asks of the desktop: monitors, a picture of the screen and the
// picker window. The App does it with X11, GTK and WebKit; tests use a fake.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "pipette/pipette.h"

namespace loomwell::pipette {

// A monitor's rectangle in physical pixels, and how many physical pixels make one window pixel.
struct Area {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  int scale = 1;
};

// The monitor the main window is on and the primary one; either may be missing.
struct Monitors {
  std::optional<Area> current;
  std::optional<Area> primary;
  std::string error;  // what went wrong asking, or ""
};

// A picture of the screen, or the sentence saying why there is none.
struct Shot {
  std::optional<Picture> picture;
  std::string error;
};

class Screen {
 public:
  virtual ~Screen() = default;

  // Find the main window's monitor and the primary monitor.
  virtual Monitors monitors() = 0;
  // Take a picture of `area` off the main loop; `done` runs on the main loop.
  virtual void capture(const Area& area, std::function<void(Shot)> done) = 0;
  // Create the hidden picker window covering `area`; `destroyed` runs when it
  // goes, for whatever reason. Answers "" or why it could not be made.
  virtual std::string open_picker(const Area& area, std::function<void()> destroyed) = 0;
  // Show the picker window and give it the keyboard focus.
  virtual void show_picker() = 0;
  // Destroy the picker window if it still exists and give the main window the focus back.
  virtual void close_picker() = 0;
};

}  // namespace loomwell::pipette
