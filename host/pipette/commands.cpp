/*
 * Runs a screen colour pick for the main window and answers the picker window's own calls.
 * pick_screen_colour checks that there is a pipette and that no pick is open, chooses the main
 * window's monitor or else the primary one, and captures it off the main loop. When the picture
 * comes back, open_picker puts the picture and a finisher into the shared pipette state and opens
 * the picker window over the monitor. The picker page then reads the picture's size and pixels,
 * asks to be shown, and ends with picker_done; the main window may end the pick with
 * pipette_cancel.
 */
#include "pipette/commands.h"

#include <glib.h>

#include "pipette/screen.h"
#include "state.h"

namespace loomwell::pipette {

namespace {

const char* const kAlreadyOpen = "The pipette is already open.";
const char* const kNoPicture = "No picture.";

// An absent colour answers with no value, the pick's null.
Answer colour_answer(const std::optional<std::string>& colour) {
  return colour ? Answer::of(*colour) : Answer::none();
}

// Open the pipette on a fresh picture and put the picker window over the monitor.
void open_picker(Context& ctx, Screen& screen, const Area& area, Picture picture, const Reply& reply) {
  Pipette& pipette = ctx.state.pipette;
  // The end of the pick: the picture goes, the window goes, the main window gets the keyboard back.
  Finisher finisher = [&pipette, &screen, reply](std::optional<std::string> colour) {
    pipette.drop_picture();
    screen.close_picker();
    reply(colour_answer(colour));
  };
  // Checked again: another pick may have opened while this one took its picture.
  if (!pipette.open(std::move(picture), std::move(finisher))) return reply(Answer::fail(kAlreadyOpen));
  // Destroying the picker window by any means finishes the pick with no colour.
  const std::string error = screen.open_picker(area, [&pipette] { pipette.finish(std::nullopt); });
  if (error.empty()) return;
  // The error is answered directly, after the pipette state is abandoned.
  pipette.abandon();
  reply(Answer::fail(error));
}

// Run a whole pick: picture the main window's monitor, cover it with the picker
// window and answer the colour the person clicks, or null.
void pick_screen_colour(Context& ctx, const Call&, Reply reply) {
  if (!available()) return reply(Answer::fail("This system has no pipette."));
  if (ctx.state.pipette.is_open()) return reply(Answer::fail(kAlreadyOpen));
  Screen* screen = ctx.shell.screen();
  // With no screen the empty Monitors has no error and no areas, so the pick fails with "No screen
  // found." below, and `screen` is only used once an area exists.
  const Monitors monitors = screen ? screen->monitors() : Monitors{};
  if (!monitors.error.empty()) return reply(Answer::fail(monitors.error));
  const std::optional<Area> area = monitors.current ? monitors.current : monitors.primary;
  if (!area) return reply(Answer::fail("No screen found."));
  // The callback runs later, so `area` is copied; a failed shot answers with the capture's error.
  screen->capture(*area, [&ctx, screen, area = *area, reply](Shot shot) {
    if (!shot.picture) return reply(Answer::fail(shot.error));
    open_picker(ctx, *screen, area, std::move(*shot.picture), reply);
  });
}

Answer picker_info(Context& ctx, const Call&) {
  Json size;
  // `size` is filled only when a picture is there, which `found` tells.
  const bool found = ctx.state.pipette.with_picture([&](const Picture& picture) {
    size = {{"width", picture.width}, {"height", picture.height}};
  });
  return found ? Answer::of(size) : Answer::fail(kNoPicture);
}

Answer picker_pixels(Context& ctx, const Call&) {
  Bytes pixels;
  // The pixels are copied out under with_picture and answered as raw bytes, not JSON.
  const bool found = ctx.state.pipette.with_picture([&](const Picture& picture) { pixels = picture.rgba; });
  return found ? Answer::raw(std::move(pixels)) : Answer::fail(kNoPicture);
}

Answer picker_shown(Context& ctx, const Call&) {
  if (Screen* screen = ctx.shell.screen()) screen->show_picker();
  return Answer::none();
}

Answer picker_done(Context& ctx, const Call& call) {
  // Missing arguments, a missing colour or a non-string colour all count as no colour.
  const Json& sent = call.args.is_object() && call.args.contains("colour") ? call.args.at("colour") : Json();
  // A colour that picked_colour rejects also ends the pick with no colour rather than failing.
  ctx.state.pipette.finish(picked_colour(sent.is_string() ? std::optional<std::string>(sent) : std::nullopt));
  return Answer::none();
}

Answer pipette_cancel(Context& ctx, const Call&) {
  ctx.state.pipette.finish(std::nullopt);
  return Answer::none();
}

}  // namespace

std::optional<std::string> picked_colour(const std::optional<std::string>& sent) {
  if (!sent) return std::nullopt;
  const auto start = sent->find_first_not_of(" \t\n\v\f\r");
  if (start == std::string::npos) return std::nullopt;
  // " #A1B2C3\n" trims to "#A1B2C3" and gives "#a1b2c3"; "#abc" and "#12345g" give nothing.
  const std::string text = sent->substr(start, sent->find_last_not_of(" \t\n\v\f\r") - start + 1);
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::string colour = "#";
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!g_ascii_isxdigit(text[i])) return std::nullopt;
    colour += g_ascii_tolower(text[i]);
  }
  return colour;
}

// The pick and its cancel are for the main window only; the picker window alone may read the
// picture and end the pick.
std::vector<Command> pipette_commands() {
  return {
      waiting("pick_screen_colour", Caller::Main, {}, pick_screen_colour, "Only Loomwell's own window may ask."),
      immediate("pipette_cancel", Caller::Main, {}, pipette_cancel),
      immediate("picker_info", Caller::Picker, {}, picker_info, "Not the picker."),
      immediate("picker_pixels", Caller::Picker, {}, picker_pixels, "Not the picker."),
      immediate("picker_shown", Caller::Picker, {}, picker_shown),
      immediate("picker_done", Caller::Picker, {{"colour", ArgType::StringOrNull}}, picker_done),
  };
}

}  // namespace loomwell::pipette
