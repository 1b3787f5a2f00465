// The pipette on the real desktop: GDK's monitors, the X11 capture on a worker
// thread, and the picker window with its own web view.
#pragma once

#include <functional>

#include <webkit2/webkit2.h>

#include "pipette/screen.h"

namespace loomwell {
class App;
}

namespace loomwell::pipette {

class PickerWindow final : public Screen {
 public:
  explicit PickerWindow(App& app) : app_(app) {}
  PickerWindow(const PickerWindow&) = delete;
  PickerWindow& operator=(const PickerWindow&) = delete;

  Monitors monitors() override;
  void capture(const Area& area, std::function<void(Shot)> done) override;
  std::string open_picker(const Area& area, std::function<void()> destroyed) override;
  void show_picker() override;
  void close_picker() override;

 private:
  static void on_destroy(GtkWidget* window, gpointer self);

  App& app_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  std::function<void()> destroyed_;
};

}  // namespace loomwell::pipette
