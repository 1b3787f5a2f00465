#include "pipette/picker_window.h"

#include <thread>

#include "app.h"
#include "pipette/capture.h"
#include "transport.h"

namespace loomwell::pipette {

using namespace std::chrono_literals;

namespace {

// A monitor's rectangle in physical pixels: GDK gives it in window pixels.
Area area_of(GdkMonitor* monitor) {
  GdkRectangle r;
  gdk_monitor_get_geometry(monitor, &r);
  const int scale = gdk_monitor_get_scale_factor(monitor);
  return {r.x * scale, r.y * scale, static_cast<std::uint32_t>(r.width * scale),
          static_cast<std::uint32_t>(r.height * scale), scale};
}

}  // namespace

Monitors PickerWindow::monitors() {
  GdkDisplay* display = gdk_display_get_default();
  if (!display) return {std::nullopt, std::nullopt, "No screen found."};
  Monitors found;
  GtkWindow* main = app_.dialog_parent();
  if (GdkWindow* shown = main ? gtk_widget_get_window(GTK_WIDGET(main)) : nullptr) {
    if (GdkMonitor* current = gdk_display_get_monitor_at_window(display, shown)) found.current = area_of(current);
  }
  if (GdkMonitor* primary = gdk_display_get_primary_monitor(display)) found.primary = area_of(primary);
  return found;
}

void PickerWindow::capture(const Area& area, std::function<void(Shot)> done) {
  // A large monitor's picture takes a while to arrive; the main loop keeps answering meanwhile.
  std::thread([this, area, done = std::move(done)] {
    auto shot = std::make_shared<Shot>(capture_screen(area));
    app_.after(0ms, [done, shot] { done(std::move(*shot)); });
  }).detach();
}

std::string PickerWindow::open_picker(const Area& area, std::function<void()> destroyed) {
  // A window the last pick left behind goes quietly: its end must not finish this pick.
  if (window_) {
    destroyed_ = nullptr;
    gtk_widget_destroy(window_);
  }
  // A web view of its own: the picker page gets none of the editor page's scripts.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", app_.web_context(), nullptr));
  const GdkRGBA black{0, 0, 0, 1};
  webkit_web_view_set_background_color(view_, &black);

  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, "Loomwell pipette");
  gtk_window_set_decorated(window, FALSE);
  gtk_window_set_keep_above(window, TRUE);
  gtk_window_set_skip_taskbar_hint(window, TRUE);
  gtk_window_set_skip_pager_hint(window, TRUE);
  gtk_window_set_resizable(window, FALSE);
  const int scale = area.scale > 0 ? area.scale : 1;
  gtk_window_move(window, area.x / scale, area.y / scale);
  gtk_widget_set_size_request(window_, static_cast<int>(area.width) / scale, static_cast<int>(area.height) / scale);
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  gtk_widget_show(GTK_WIDGET(view_));

  destroyed_ = std::move(destroyed);
  app_.add_view(view_, "picker");
  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
  webkit_web_view_load_uri(view_, page_uri("picker.html").c_str());
  return "";
}

void PickerWindow::show_picker() {
  if (!window_) return;
  gtk_widget_show(window_);
  gtk_window_present(GTK_WINDOW(window_));
}

void PickerWindow::close_picker() {
  // Later, on the main loop: the picker's own call that ended the pick is still being answered.
  GtkWidget* doomed = window_;
  app_.after(0ms, [this, doomed] {
    if (doomed && doomed == window_) gtk_widget_destroy(doomed);
    GtkWindow* main = app_.dialog_parent();
    if (main && gtk_widget_get_visible(GTK_WIDGET(main))) gtk_window_present(main);
  });
}

void PickerWindow::on_destroy(GtkWidget*, gpointer self) {
  PickerWindow& picker = *static_cast<PickerWindow*>(self);
  const std::function<void()> destroyed = std::move(picker.destroyed_);
  WebKitWebView* view = picker.view_;
  picker.window_ = nullptr;
  picker.view_ = nullptr;
  picker.destroyed_ = nullptr;
  picker.app_.forget_view(view);
  if (destroyed) destroyed();
}

}  // namespace loomwell::pipette
