// A desktop that records what the host asked of it, with a clock the test moves.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell.h"

namespace loomwell::testing {

class FakeShell : public Shell {
 public:
  std::vector<std::string> scripts;  // scripts run in the page, in order
  std::string title = "Loomwell 2027";
  bool visible = false;
  int shown = 0;
  int brought_forward = 0;
  bool closed = false;
  bool page_reachable = true;
  std::vector<std::string> opened;
  pipette::Screen* picker_screen = nullptr;  // what the pipette sees, when a test gives it one

  void show_main() override { visible = true, ++shown; }
  void hide_main() override { visible = false; }
  void bring_main_forward() override { ++brought_forward; }
  void set_main_title(const std::string& t) override { title = t; }
  bool run_in_page(const std::string& script) override {
    if (page_reachable) scripts.push_back(script);
    return page_reachable;
  }
  void close_main() override { closed = true; }
  void open_default(const std::string& uri) override { opened.push_back(uri); }
  void after(std::chrono::milliseconds delay, std::function<void()> task) override {
    timers_.emplace(now_ + delay, std::move(task));
  }
  GtkWindow* dialog_parent() override { return nullptr; }
  pipette::Screen* screen() override { return picker_screen; }

  // Move the clock forward, running every task that falls due on the way.
  void advance(std::chrono::milliseconds by) {
    const auto until = now_ + by;
    while (!timers_.empty() && timers_.begin()->first <= until) {
      auto due = timers_.begin();
      now_ = due->first;
      auto task = std::move(due->second);
      timers_.erase(due);
      task();
    }
    now_ = until;
  }

 private:
  std::chrono::milliseconds now_{0};
  std::multimap<std::chrono::milliseconds, std::function<void()>> timers_;
};

}  // namespace loomwell::testing
