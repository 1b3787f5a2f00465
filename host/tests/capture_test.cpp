// The screen capture against a real X server. These run only through
// capture.sh, which starts Xvfb with a known root colour and depth.
#include <gtest/gtest.h>

#include <cstdlib>

#include <glib.h>

#include "pipette/capture.h"

namespace loomwell {
namespace {

using pipette::capture_screen;

TEST(Capture, ReadsTheRootWindowsColour) {
  const char* root = g_getenv("LOOMWELL_CAPTURE_ROOT");  // the colour capture.sh gave the root, as "rrggbb"
  if (!root) GTEST_SKIP() << "run through capture.sh";
  const unsigned long rgb = std::strtoul(root, nullptr, 16);
  const pipette::Shot shot = capture_screen({10, 20, 30, 40, 1});
  ASSERT_TRUE(shot.picture) << shot.error;
  EXPECT_EQ(shot.picture->width, 30u);
  EXPECT_EQ(shot.picture->height, 40u);
  ASSERT_EQ(shot.picture->rgba.size(), 30u * 40 * 4);
  const std::vector<std::uint8_t> pixel = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                           static_cast<std::uint8_t>(rgb), 255};
  for (std::size_t i = 0; i < shot.picture->rgba.size(); i += 4)
    ASSERT_EQ(std::vector<std::uint8_t>(shot.picture->rgba.begin() + i, shot.picture->rgba.begin() + i + 4), pixel)
        << "pixel " << i / 4;
}

TEST(Capture, ReportsTheXErrorAndAMissingServer) {
  if (!g_getenv("LOOMWELL_CAPTURE_ROOT")) GTEST_SKIP() << "run through capture.sh";
  // Reaching past the right edge of the 1920 pixels wide screen.
  EXPECT_EQ(capture_screen({1900, 0, 40, 10, 1}).error, "X11 error BadMatch (invalid parameter attributes)");
  const std::string display = g_getenv("DISPLAY");
  g_setenv("DISPLAY", ":65000", TRUE);
  const pipette::Shot lost = capture_screen({0, 0, 1, 1, 1});
  g_setenv("DISPLAY", display.c_str(), TRUE);
  EXPECT_FALSE(lost.picture);
  EXPECT_EQ(lost.error, "Could not connect to the X server at the display \":65000\".");
}

TEST(Capture, RefusesScreensShallowerThan24Bits) {
  if (!g_getenv("LOOMWELL_CAPTURE_SHALLOW")) GTEST_SKIP() << "run through capture.sh";
  const pipette::Shot shot = capture_screen({0, 0, 64, 48, 1});
  EXPECT_FALSE(shot.picture);
  EXPECT_EQ(shot.error, "This screen's format is not supported (depth 16).");
}

}  // namespace
}  // namespace loomwell
