// Window title, the close guard and the About values.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "command.h"

namespace loomwell {

class Shell;

// The close guard's state in one atomic word: the question number and the
// asking, heard and closing flags.
class Closing {
 public:
  struct View {
    std::uint32_t question;
    bool asking, heard, closing;
  };

  View load() const { return unpack(word_.load()); }
  // Start a new question unless one is out; answers its number, or nothing.
  bool start_question(std::uint32_t& number);
  // Mark question `number` as heard; false when it is not the current one.
  bool hear(std::uint32_t number);
  // Close question `number`; false when it is not the current one.
  bool answer(std::uint32_t number);
  // Forget a question left open, so the next close request asks again.
  void forget_question();
  // Set closing; it stays set.
  void set_closing();

 private:
  static constexpr std::uint64_t kAsking = 1ull << 32, kHeard = 1ull << 40, kClosing = 1ull << 48;
  static View unpack(std::uint64_t w) {
    return {static_cast<std::uint32_t>(w), (w & kAsking) != 0, (w & kHeard) != 0, (w & kClosing) != 0};
  }
  std::atomic<std::uint64_t> word_{0};
};

// Decide on a close request for the main window: true lets it close now.
bool guard_close(Closing& closing, Shell& shell);
// Close the main window for real: hide it at once, close it two seconds later.
void close_for_real(Closing& closing, Shell& shell);

// Clean a page title for the window: control characters dropped, at most 260 kept.
std::string window_title(const std::string& title);

// The script that asks the page about closing, for question `number`.
std::string close_question_script(std::uint32_t number);

// The rows of the command table for the title, the close guard, About and the guide.
std::vector<Command> closing_commands();

}  // namespace loomwell
