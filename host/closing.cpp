/*
 * Decides whether the main window may close, by asking the page first. One atomic word holds the
 * current question number in its low 32 bits beside the asking, heard and closing flags, and
 * compare-and-swap loops keep concurrent updates from losing each other. guard_close starts a
 * question and runs the page's script; close_heard and close_answer report back by number;
 * close_for_real hides the window and closes it two seconds later, a close that guard_close then
 * lets through.
 */
#include "closing.h"

#include <glib.h>

#include "resources.h"
#include "shell.h"
#include "state.h"
#include "values.h"

namespace loomwell {

using namespace std::chrono_literals;

bool Closing::start_question(std::uint32_t& number) {
  std::uint64_t w = word_.load();
  for (;;) {
    if (w & kAsking) return false;
    // The number wraps, so after 0xffffffff comes 0; heard is dropped for the new question while
    // closing is kept.
    const std::uint32_t next = static_cast<std::uint32_t>(w) + 1;  // wraps
    const std::uint64_t updated = ((w & kClosing) | kAsking) | next;
    if (word_.compare_exchange_weak(w, updated)) {
      number = next;
      return true;
    }
  }
}

bool Closing::hear(std::uint32_t number) {
  std::uint64_t w = word_.load();
  // Only the current question can be heard or answered; a late reply carrying an older number
  // changes nothing and returns false.
  while (static_cast<std::uint32_t>(w) == number) {
    if (word_.compare_exchange_weak(w, w | kHeard)) return true;
  }
  return false;
}

bool Closing::answer(std::uint32_t number) {
  std::uint64_t w = word_.load();
  while (static_cast<std::uint32_t>(w) == number) {
    if (word_.compare_exchange_weak(w, w & ~kAsking)) return true;
  }
  return false;
}

void Closing::forget_question() { word_.fetch_and(~(kAsking | kHeard)); }

void Closing::set_closing() { word_.fetch_or(kClosing); }

bool guard_close(Closing& closing, Shell& shell) {
  // True lets the window close. Once closing is set every close passes; while a question is out,
  // each further close is refused.
  if (closing.load().closing) return true;
  std::uint32_t n = 0;
  if (!closing.start_question(n)) return false;
  // With no page to ask, the window is hidden at once, and the close_main two seconds later is the
  // close that gets through.
  if (!shell.run_in_page(close_question_script(n))) {
    close_for_real(closing, shell);
    return false;
  }
  // A page that never acknowledges (not loaded, hung) is closed anyway.
  shell.after(5s, [&closing, &shell, n] {
    const Closing::View v = closing.load();
    // The timer acts only if the same question is still asking and unheard, so a heard question
    // waits for the page's answer. closing and shell are held by reference and must outlive these
    // timers.
    if (v.question == n && v.asking && !v.heard && !v.closing) close_for_real(closing, shell);
  });
  return false;
}

void close_for_real(Closing& closing, Shell& shell) {
  closing.set_closing();
  shell.hide_main();
  shell.after(2s, [&shell] { shell.close_main(); });
}

std::string window_title(const std::string& title) {
  std::string kept;
  bool blank = true;
  int count = 0;
  const char* const end = title.data() + title.size();
  // The length bounds the walk, not a NUL: a NUL is a control character like any other.
  for (const char* p = title.data(); p < end && count < 260; p = g_utf8_next_char(p)) {
    if (*p == '\0') continue;  // GLib's decoder refuses U+0000, so it is dropped here
    const gunichar c = g_utf8_get_char_validated(p, end - p);
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) break;
    // C0 controls, DEL and C1 controls are dropped, so "\tDraft\x7f" becomes "Draft"; invalid or
    // cut-off UTF-8 ends the title, and an empty or all-space title becomes the product name.
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) continue;
    kept.append(p, g_utf8_next_char(p) - p);
    blank = blank && g_unichar_isspace(c);
    ++count;
  }
  return blank ? kProductName : kept;
}

std::string close_question_script(std::uint32_t number) {
  return "window.__loomwellClose && window.__loomwellClose(" + std::to_string(number) + ")";
}

std::vector<Command> closing_commands() {
  return {
      immediate("set_title", Caller::Main, {{"title", ArgType::String}},
       [](Context& ctx, const Call& call) {
         ctx.shell.set_main_title(window_title(call.args["title"].get<std::string>()));
         return Answer::none();
       }),
      // On Linux the title's star already shows unsaved changes.
      immediate("file_state", Caller::Main, {{"edited", ArgType::Boolean}, {"path", ArgType::StringOrNull}},
       [](Context&, const Call&) { return Answer::none(); }),
      immediate("app_info", Caller::Any, {},
       [](Context&, const Call&) { return Answer::of({{"version", kVersion}, {"system", "Linux"}}); }),
      immediate("show_guide", Caller::Any, {},
       [](Context& ctx, const Call&) {
         ctx.shell.open_default(guide_uri());
         return Answer::none();
       }),
      immediate("close_heard", Caller::Any, {{"round", ArgType::Uint32}},
       [](Context& ctx, const Call& call) {
         ctx.state.closing.hear(call.args["round"].get<std::uint32_t>());
         return Answer::none();
       }),
      immediate("close_answer", Caller::Any, {{"round", ArgType::Uint32}, {"close", ArgType::Boolean}},
       [](Context& ctx, const Call& call) {
         // The window closes only when the answer matches the current question and says close; a
         // refusal just clears asking, so the next close asks again.
         if (ctx.state.closing.answer(call.args["round"].get<std::uint32_t>()) && call.args["close"].get<bool>())
           close_for_real(ctx.state.closing, ctx.shell);
         return Answer::none();
       }),
  };
}

}  // namespace loomwell
