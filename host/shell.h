// What command handlers and the close guard may ask of the desktop. The App
// carries these out with GTK and WebKit on the main loop; tests use a fake.
#pragma once

#include <chrono>
#include <functional>
#include <string>

typedef struct _GtkWindow GtkWindow;

namespace loomwell::pipette {
class Screen;
}

namespace loomwell {

class Shell {
 public:
  virtual ~Shell() = default;

  // Show the main window and give it the keyboard focus.
  virtual void show_main() = 0;
  virtual void hide_main() = 0;
  // Un-minimise the main window and give it the keyboard focus; a hidden window stays hidden.
  virtual void bring_main_forward() = 0;
  virtual void set_main_title(const std::string& title) = 0;
  // Evaluate a script in the main window's page; false when it could not be handed over.
  virtual bool run_in_page(const std::string& script) = 0;
  // Ask the main window to close (through the close guard); destroy it if that fails.
  virtual void close_main() = 0;
  // Open an address or a file URI with the desktop's default application.
  virtual void open_default(const std::string& uri) = 0;
  // Run `task` on the main loop after `delay`.
  virtual void after(std::chrono::milliseconds delay, std::function<void()> task) = 0;
  // The window native dialogs belong to (null without a display).
  virtual GtkWindow* dialog_parent() = 0;
  // What the pipette reads and covers (null where there is no screen).
  virtual pipette::Screen* screen() { return nullptr; }
};

}  // namespace loomwell
