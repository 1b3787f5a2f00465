/*
 * Tests the screen-colour pipette: checking a picked colour, turning a captured X11 image into
 * RGBA, detecting an X11 session, and the whole pick flow. The Pick fixture routes the shell's
 * picker screen to a FakeScreen and sends pick_screen_colour from the main window, collecting
 * every answer. It then plays the picker window's side through calls marked with the window
 * "picker". A pick captures a monitor and opens the picker, which reads picker_info and
 * picker_pixels. The pick ends with one answer on picker_done, pipette_cancel or the window's
 * destruction, after which the pipette reports closed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "harness.h"
#include "pipette/capture.h"
#include "pipette/commands.h"
#include "pipette/screen.h"

namespace loomwell {
namespace {

using pipette::Area;
using pipette::Monitors;
using pipette::Picture;
using pipette::Shot;

// Sets the variables the availability test reads for one test, and puts them back afterwards.
class Environment {
 public:
  // Each set records the old value first, so the destructor can restore exactly what was there,
  // including an unset variable.
  Environment(const char* session, const char* wayland, const char* display) {
    set("XDG_SESSION_TYPE", session);
    set("WAYLAND_DISPLAY", wayland);
    set("DISPLAY", display);
  }
  ~Environment() {
    // A variable that had no value before is unset again rather than set to empty.
    for (const auto& [name, value] : saved_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  // A null value unsets the variable, so rows can model a missing WAYLAND_DISPLAY or DISPLAY.
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// A desktop with one 2 × 1 screen whose picker window the test opens and closes by hand.
struct FakeScreen : pipette::Screen {
  // No current monitor and no error; the second area, at the origin and 2 × 1, is the one a pick
  // falls back to.
  Monitors found{std::nullopt, Area{0, 0, 2, 1, 1}, ""};
  // Two pixels already in RGBA order, matching the 2 × 1 area; picker_pixels must hand them back
  // unchanged.
  Shot shot{Picture{{1, 2, 3, 255, 4, 5, 6, 255}, 2, 1}, ""};
  std::string window_error;
  std::optional<Area> captured;
  bool picker_open = false;
  bool picker_visible = false;
  int main_focused = 0;
  std::function<void()> destroyed;

  Monitors monitors() override { return found; }
  // Answers at once, so a pick's capture finishes inside the send that started it.
  void capture(const Area& area, std::function<void(Shot)> done) override {
    captured = area;
    done(shot);
  }
  // A non-empty window_error is returned as the failure and leaves the picker closed.
  std::string open_picker(const Area&, std::function<void()> on_destroyed) override {
    if (!window_error.empty()) return window_error;
    picker_open = true;
    destroyed = std::move(on_destroyed);
    return "";
  }
  void show_picker() override { picker_visible = picker_open; }
  // Counts each return of focus to the main window, then removes the picker as the window manager
  // would.
  void close_picker() override {
    ++main_focused;
    destroy_picker();
  }
  // The picker window goes, as when the window manager closes it.
  void destroy_picker() {
    // Keeps on_destroyed from running a second time once the picker is gone.
    if (!picker_open) return;
    picker_open = picker_visible = false;
    // The callback is taken into a local first, so it runs from its own copy even if it triggers
    // close_picker on this screen.
    const auto on_destroyed = std::move(destroyed);
    on_destroyed();
  }
};

struct Pick : ::testing::Test, testing::Harness {
  // Set up before each test so pipette::available sees an X11 session; put back when the fixture
  // is destroyed.
  Environment x11{"x11", nullptr, ":0"};
  FakeScreen screen;
  std::vector<Answer> answers;  // what the page's pick_screen_colour calls received, in order

  void SetUp() override { shell.picker_screen = &screen; }

  // Uses send rather than call because the answer comes only when the pick ends; answers collects
  // it.
  void pick(const std::string& window = "main") {
    send("pick_screen_colour", Json::object(), [this](Answer a) { answers.push_back(std::move(a)); }, std::nullopt, {},
         window);
  }
  // Sent as the picker window, the only window whose picker_info, picker_pixels and picker_done
  // calls are served.
  Answer from_picker(const std::string& command, Json args = Json::object()) {
    return call(command, std::move(args), std::nullopt, {}, "picker");
  }
  // The pipette is closed: no picker window, no picture.
  void expect_closed() {
    EXPECT_FALSE(state.pipette.is_open());
    EXPECT_FALSE(screen.picker_open);
    // picker_info failing with "No picture." shows the captured picture was dropped.
    EXPECT_EQ(from_picker("picker_info").error, "No picture.");
  }
};

TEST(PipetteColour, KeepsOnlyHashAndSixHexDigits) {
  // Surrounding whitespace is trimmed and the hex digits lowered; short, long, unprefixed,
  // non-hex, space-split, empty or null values are refused.
  const std::pair<std::optional<std::string>, std::optional<std::string>> cases[] = {
      {" #A1B2C3 ", "#a1b2c3"}, {"\t#0f0F0f\n", "#0f0f0f"}, {"#abc", std::nullopt},
      {"a1b2c3", std::nullopt},  {"#a1b2cg", std::nullopt},  {"#a1b2c3d", std::nullopt},
      {"# a1b2c", std::nullopt}, {"", std::nullopt},         {std::nullopt, std::nullopt},
  };
  for (const auto& [sent, kept] : cases) {
    SCOPED_TRACE(sent.value_or("(null)"));
    EXPECT_EQ(pipette::picked_colour(sent), kept);
  }
}

TEST(PipetteCapture, TurnsBlueGreenRedIntoRgbaAndRefusesShallowScreens) {
  // Two pixels as blue, green, red and an unused byte, then four more bytes beyond a 2 × 1 image.
  const std::vector<std::uint8_t> bgrx = {30, 20, 10, 0, 60, 50, 40, 7, 99, 99, 99, 99};
  struct Case {
    const char* what;
    std::uint8_t depth;
    std::size_t size;
    std::vector<std::uint8_t> rgba;
    const char* error;
  };
  // The unused byte is dropped and alpha set to 255, and data past width × height × 4 is ignored.
  // Depth 16, or fewer than 8 bytes, is refused with the depth named.
  const Case cases[] = {
      {"depth 24, extra data cut off", 24, 12, {10, 20, 30, 255, 40, 50, 60, 255}, ""},
      {"depth 32", 32, 8, {10, 20, 30, 255, 40, 50, 60, 255}, ""},
      {"depth 16", 16, 12, {}, "This screen's format is not supported (depth 16)."},
      {"short data", 24, 7, {}, "This screen's format is not supported (depth 24)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Shot shot = pipette::picture_from_image(c.depth, bgrx.data(), c.size, 2, 1);
    EXPECT_EQ(shot.error, c.error);
    if (shot.picture) {
      EXPECT_EQ(shot.picture->rgba, c.rgba);
      EXPECT_EQ(shot.picture->width, 2u);
      EXPECT_EQ(shot.picture->height, 1u);
    }
    EXPECT_EQ(shot.picture.has_value(), c.error[0] == '\0');
  }
}

TEST(PipetteAvailability, NeedsAnX11DisplayAndNoWayland) {
  struct Case {
    const char* session;
    const char* wayland;
    const char* display;
    bool available;
  };
  // Only the exact lowercase session name wayland counts, and any WAYLAND_DISPLAY, even an empty
  // one, rules the pipette out. DISPLAY must be set, though here an empty value passes.
  const Case cases[] = {
      {"x11", nullptr, ":0", true},          {nullptr, nullptr, ":0", true},
      {"wayland", nullptr, ":0", false},     {"Wayland", nullptr, ":0", true},
      {"x11", "wayland-0", ":0", false},     {"x11", "", ":0", false},
      {"x11", nullptr, nullptr, false},      {"tty", nullptr, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.session ? c.session : "-") + " " + (c.wayland ? c.wayland : "-") + " " +
                 (c.display ? c.display : "-"));
    Environment env(c.session, c.wayland, c.display);
    EXPECT_EQ(pipette::available(), c.available);
  }
}

TEST_F(Pick, AnswersTheCheckedColourTheHexDigitsInLowerCase) {
  const std::pair<Json, Json> cases[] = {
      {" #A1B2C3 ", "#a1b2c3"}, {"#abc", nullptr}, {"a1b2c3", nullptr}, {"#a1b2cg", nullptr}, {nullptr, nullptr},
  };
  for (const auto& [sent, answered] : cases) {
    SCOPED_TRACE(sent.dump());
    answers.clear();
    pick();
    // picker_done itself answers null; the colour reaches the pick's own reply instead.
    EXPECT_TRUE(from_picker("picker_done", {{"colour", sent}}).value.is_null());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].value, answered);
    expect_closed();
  }
}

TEST_F(Pick, ServesThePictureToThePickerWhileOpen) {
  pick();
  // The pick stays unanswered while the picker is open.
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(from_picker("picker_info").value, Json({{"width", 2}, {"height", 1}}));
  const Answer pixels = from_picker("picker_pixels");
  EXPECT_EQ(pixels.kind, Answer::Kind::Bytes);
  EXPECT_EQ(pixels.data, Bytes({1, 2, 3, 255, 4, 5, 6, 255}));
  // The main window gets no picture data.
  EXPECT_EQ(call("picker_info", Json::object()).error, "Not the picker.");
  EXPECT_EQ(call("picker_pixels", Json::object()).error, "Not the picker.");
  EXPECT_FALSE(screen.picker_visible);
  // The picker is made visible only once its page reports picker_shown.
  from_picker("picker_shown");
  EXPECT_TRUE(screen.picker_visible);
}

TEST_F(Pick, CoversTheMainWindowsMonitorElseThePrimary) {
  // With a current monitor at x 1920 the capture covers it; once current is reset, the fallback
  // area at x 0 is used.
  screen.found = {Area{1920, 0, 2, 1, 1}, Area{0, 0, 2, 1, 1}, ""};
  pick();
  ASSERT_TRUE(screen.captured);
  EXPECT_EQ(screen.captured->x, 1920);
  from_picker("picker_done", {{"colour", nullptr}});
  screen.found.current.reset();
  pick();
  EXPECT_EQ(screen.captured->x, 0);
}

// A cancel from the main window and the picker window's destruction both end the pick with null,
// not an error. Each ending returns focus to the main window once, so main_focused reaches 2.
TEST_F(Pick, EndsWithNothingOnEscapeOrWhenThePickerWindowCloses) {
  pick();
  EXPECT_TRUE(call("pipette_cancel", Json::object()).value.is_null());
  pick();
  screen.destroy_picker();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0].value.is_null() && !answers[0].failed());
  EXPECT_TRUE(answers[1].value.is_null() && !answers[1].failed());
  EXPECT_EQ(screen.main_focused, 2);
  expect_closed();
}

// Commands from the wrong window answer null and leave the pick open and unanswered.
TEST_F(Pick, IgnoresThePickersCommandsFromTheMainWindowAndTheOtherWay) {
  pick();
  EXPECT_TRUE(from_picker("pipette_cancel").value.is_null());
  EXPECT_TRUE(call("picker_done", {{"colour", "#000000"}}).value.is_null());
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(state.pipette.is_open());
}

// The second pick fails at once, while the first keeps its picture and later gets its colour.
TEST_F(Pick, SecondPickFailsAndLeavesTheFirstRunning) {
  pick();
  pick();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].error, "The pipette is already open.");
  EXPECT_EQ(from_picker("picker_info").value, Json({{"width", 2}, {"height", 1}}));
  from_picker("picker_done", {{"colour", "#102030"}});
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1].value, "#102030");
}

// After the first picker_done, the later done, cancel and window destruction add no answers.
TEST_F(Pick, FinishingTwiceAnswersOnce) {
  pick();
  from_picker("picker_done", {{"colour", "#102030"}});
  from_picker("picker_done", {{"colour", "#405060"}});
  call("pipette_cancel", Json::object());
  screen.destroy_picker();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].value, "#102030");
}

TEST_F(Pick, EveryRefusalLeavesThePipetteClosed) {
  struct Case {
    const char* what;
    std::function<void(Pick&)> arrange;
    const char* window;
    const char* error;
  };
  // Each row changes one thing and expects exactly one error answer with the pipette left closed.
  const Case cases[] = {
      {"from the picker window", [](Pick&) {}, "picker", "Only Loomwell's own window may ask."},
      {"under Wayland", [](Pick&) { setenv("XDG_SESSION_TYPE", "wayland", 1); }, "main",
       "This system has no pipette."},
      {"monitor query fails", [](Pick& t) { t.screen.found.error = "The display went away."; }, "main",
       "The display went away."},
      {"no monitor", [](Pick& t) { t.screen.found = {}; }, "main", "No screen found."},
      {"no screen at all", [](Pick& t) { t.shell.picker_screen = nullptr; }, "main", "No screen found."},
      {"capture fails", [](Pick& t) { t.screen.shot = {std::nullopt, "X11 error BadMatch (invalid parameter attributes)"}; },
       "main", "X11 error BadMatch (invalid parameter attributes)"},
      {"window cannot be made", [](Pick& t) { t.screen.window_error = "No window today."; }, "main", "No window today."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop so the Wayland row's change is undone before the next row.
    Environment restored{"x11", nullptr, ":0"};
    screen = FakeScreen();
    // Set again because the no-screen row sets it to null.
    shell.picker_screen = &screen;
    answers.clear();
    c.arrange(*this);
    pick(c.window);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].error, c.error);
    expect_closed();
  }
  // The pipette still works afterwards.
  screen = FakeScreen();
  shell.picker_screen = &screen;
  answers.clear();
  pick();
  from_picker("picker_done", {{"colour", "#abcdef"}});
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].value, "#abcdef");
}

}  // namespace
}  // namespace loomwell
