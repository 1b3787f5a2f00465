// The App: the shared state, the command table, the windows and their web views.
#pragma once

#include <map>
#include <string>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "channel.h"
#include "pipette/picker_window.h"
#include "shell.h"
#include "state.h"

namespace loomwell {

class App final : public Shell {
 public:
  App();
  ~App() override;
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  State& state() { return state_; }
  Context& context() { return context_; }
  const CommandTable& commands() const { return commands_; }

  // Let WebKitWebDriver drive the main window (automation build only); call before build_main_window.
  void allow_automation();
  // Build the hidden main window and start loading `page` from the private
  // origin; false when the web view cannot be created.
  bool build_main_window(const std::string& page, bool pipette_available);
  // Lift the curtain after five seconds if the page never reported ready.
  void start_curtain_fallback();
  // Label of the window showing `view`, or "" for a view that is not ours.
  std::string label_of(WebKitWebView* view) const;
  // Answer calls from `view` as the window labelled `label`.
  void add_view(WebKitWebView* view, const std::string& label);
  // Stop answering calls from a destroyed window's `view`; quit when it was the last.
  void forget_view(WebKitWebView* view);
  WebKitWebContext* web_context() const { return web_context_; }

  void show_main() override;
  void hide_main() override;
  void bring_main_forward() override;
  void set_main_title(const std::string& title) override;
  bool run_in_page(const std::string& script) override;
  void close_main() override;
  void open_default(const std::string& uri) override;
  void after(std::chrono::milliseconds delay, std::function<void()> task) override;
  GtkWindow* dialog_parent() override;
  pipette::Screen* screen() override { return &picker_; }

 private:
  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);
  static void on_destroy(GtkWidget* window, gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self);
  static WebKitWebView* on_automation_wants_view(WebKitAutomationSession*, gpointer self);
  static void on_automation_close(WebKitWebView*, gpointer self);

  State state_;
  Context context_{state_, *this};
  CommandTable commands_;
  WebKitWebContext* web_context_ = nullptr;
  GtkWidget* main_window_ = nullptr;
  WebKitWebView* main_view_ = nullptr;
  bool automated_ = false;
  std::map<WebKitWebView*, std::string> labels_;
  pipette::PickerWindow picker_{*this};
};

}  // namespace loomwell
