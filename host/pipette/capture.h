// Pictures of the screen through the X11 core protocol.
#pragma once

#include <cstddef>
#include <cstdint>

#include "pipette/screen.h"

namespace loomwell::pipette {

// Take a picture of `area` of the default screen's root window on the X server named by DISPLAY.
Shot capture_screen(const Area& area);

// Make a picture of `width` × `height` pixels from a ZPixmap image of `depth`
// stored blue, green, red and an unused byte; refuse depths below 24 and short data.
Shot picture_from_image(std::uint8_t depth, const std::uint8_t* data, std::size_t size, std::uint32_t width,
                        std::uint32_t height);

}  // namespace loomwell::pipette
