#include "app.h"

#include "commands.h"
#include "link_policies.h"
#include "text_font.h"
#include "transport.h"
#include "values.h"

namespace loomwell {

using namespace std::chrono_literals;

namespace {

// The page's storage (autosave, choices) lives in the application data folder.
WebKitWebContext* persistent_web_context() {
  g_autofree char* data = g_build_filename(g_get_user_data_dir(), kAppId, "webview", nullptr);
  g_autofree char* cache = g_build_filename(g_get_user_cache_dir(), kAppId, "webview", nullptr);
  g_autoptr(WebKitWebsiteDataManager) manager = webkit_website_data_manager_new(
      "base-data-directory", data, "base-cache-directory", cache, nullptr);
  return webkit_web_context_new_with_website_data_manager(manager);
}

std::string resource_text(const char* path) {
  g_autoptr(GBytes) bytes = g_resources_lookup_data(path, G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
  if (!bytes) return "";
  gsize size = 0;
  const char* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  return std::string(data, size);
}

void add_style(WebKitUserContentManager* scripts, const std::string& source) {
  g_autoptr(WebKitUserStyleSheet) sheet = webkit_user_style_sheet_new(
      source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
  webkit_user_content_manager_add_style_sheet(scripts, sheet);
}

void add_script(WebKitUserContentManager* scripts, const std::string& source) {
  g_autoptr(WebKitUserScript) script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(scripts, script);
}

// A script that sets the page's flag `name` before the page's own script runs.
std::string page_flag(const char* name, bool value) {
  return std::string("window.") + name + (value ? " = true;" : " = false;");
}

// The page is painted by the processor. Without a graphics card the engine's GPU painting runs on
// a software renderer that first compiles dozens of shader programs into a fresh cache, which kept
// the window empty for seconds after it was shown; panels, text and pictures gain nothing from it.
WebKitSettings* processor_painting() {
  return webkit_settings_new_with_settings("hardware-acceleration-policy", WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER,
                                           nullptr);
}

// Every download is refused: the page saves and exports through the host, and
// the engine's own handling would write into the home folder unasked.
void refuse_download(WebKitWebContext*, WebKitDownload* download, gpointer) { webkit_download_cancel(download); }

GList* window_icons() {
  GList* icons = nullptr;
  for (const char* path : {"/icons/loomwell-32.png", "/icons/loomwell-128.png", "/icons/loomwell-256.png"}) {
    if (GdkPixbuf* icon = gdk_pixbuf_new_from_resource(path, nullptr)) icons = g_list_append(icons, icon);
  }
  return icons;
}

}  // namespace

App::App() : commands_(command_table()) {
  web_context_ = persistent_web_context();
  register_private_scheme(web_context_, *this);
  g_signal_connect(web_context_, "download-started", G_CALLBACK(refuse_download), nullptr);
}

App::~App() { g_clear_object(&web_context_); }

void App::allow_automation() {
  automated_ = true;
  webkit_web_context_set_automation_allowed(web_context_, TRUE);
  g_signal_connect(web_context_, "automation-started", G_CALLBACK(on_automation_started), this);
}

bool App::build_main_window(const std::string& page, bool pipette_available) {
  g_autoptr(WebKitUserContentManager) scripts = webkit_user_content_manager_new();
  add_script(scripts, page_flag("__LOOMWELL_PIPETTE__", pipette_available));
  add_script(scripts, page_flag("__LOOMWELL_MAC__", false));
  // A page that knows no launch file will come can show its first screen without waiting to hear so.
  add_script(scripts, page_flag("__LOOMWELL_LAUNCH__", state_.incoming.has_launch()));
  add_script(scripts, resource_text("/bridge.js"));
  add_style(scripts, ":root { --app-font: " + editor_text_families() + " !important; }");

  g_autoptr(WebKitSettings) settings = processor_painting();
  gpointer view = g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web_context_, "user-content-manager", scripts,
                               "settings", settings, "is-controlled-by-automation", automated_, nullptr);
  if (!WEBKIT_IS_WEB_VIEW(view)) return false;
  main_view_ = WEBKIT_WEB_VIEW(view);
  add_view(main_view_, "main");
  // The driver ends its session by closing the view: the program ends, with no question asked.
  if (automated_) g_signal_connect(main_view_, "close", G_CALLBACK(on_automation_close), this);
  g_signal_connect(main_view_, "load-changed", G_CALLBACK(on_load_changed), this);
  apply_link_policies(main_view_, *this);
  // The page starts loading before the window is built: the engine's processes take far longer
  // to start than the window takes to make.
  load_page(main_view_, page);

  main_window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(main_window_);
  gtk_window_set_title(window, kProductName);
  gtk_window_set_default_size(window, 1440, 900);
  GdkGeometry min{};
  min.min_width = 960;
  min.min_height = 600;
  gtk_window_set_geometry_hints(window, nullptr, &min, GDK_HINT_MIN_SIZE);
  GList* icons = window_icons();
  gtk_window_set_icon_list(window, icons);
  g_list_free_full(icons, g_object_unref);
  gtk_container_add(GTK_CONTAINER(main_window_), GTK_WIDGET(main_view_));
  gtk_widget_show(GTK_WIDGET(main_view_));
  g_signal_connect(main_window_, "delete-event", G_CALLBACK(on_delete), this);
  g_signal_connect(main_window_, "destroy", G_CALLBACK(on_destroy), this);
  // Made ready for the screen while hidden, so the page is laid out at the window's size before
  // it says it is ready, and showing it is only a map.
  gtk_widget_realize(main_window_);
  return true;
}

void App::start_curtain_fallback() {
  after(5s, [this] { lift_curtain(context_); });
}

std::string App::label_of(WebKitWebView* view) const {
  const auto found = labels_.find(view);
  return found == labels_.end() ? "" : found->second;
}

void App::add_view(WebKitWebView* view, const std::string& label) { labels_[view] = label; }

void App::forget_view(WebKitWebView* view) {
  labels_.erase(view);
  if (labels_.empty()) gtk_main_quit();
}

void App::show_main() {
  if (!main_window_) return;
  gtk_widget_show(main_window_);
  gtk_window_present(GTK_WINDOW(main_window_));
}

void App::hide_main() {
  if (main_window_) gtk_widget_hide(main_window_);
}

void App::bring_main_forward() {
  if (!main_window_ || !gtk_widget_get_visible(main_window_)) return;
  gtk_window_deiconify(GTK_WINDOW(main_window_));
  gtk_window_present(GTK_WINDOW(main_window_));
}

void App::set_main_title(const std::string& title) {
  if (main_window_) gtk_window_set_title(GTK_WINDOW(main_window_), title.c_str());
}

bool App::run_in_page(const std::string& script) {
  if (!main_view_) return false;
  webkit_web_view_evaluate_javascript(main_view_, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  return true;
}

void App::close_main() {
  if (main_window_) gtk_window_close(GTK_WINDOW(main_window_));
}

void App::open_default(const std::string& uri) {
  // Finding and starting the default application can take a while (it may ask
  // D-Bus), so it runs asynchronously; the launch context carries the window's
  // display and the time of the person's action, so the opened program comes
  // to the front over this window. Failures are ignored.
  GdkDisplay* display = main_window_ ? gtk_widget_get_display(main_window_) : gdk_display_get_default();
  g_autoptr(GdkAppLaunchContext) launch = display ? gdk_display_get_app_launch_context(display) : nullptr;
  if (launch) gdk_app_launch_context_set_timestamp(launch, gtk_get_current_event_time());
  g_app_info_launch_default_for_uri_async(uri.c_str(), launch ? G_APP_LAUNCH_CONTEXT(launch) : nullptr, nullptr,
                                          nullptr, nullptr);
}

void App::after(std::chrono::milliseconds delay, std::function<void()> task) {
  g_timeout_add_full(
      G_PRIORITY_DEFAULT, static_cast<guint>(delay.count()),
      [](gpointer data) {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(task)), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

GtkWindow* App::dialog_parent() { return main_window_ ? GTK_WINDOW(main_window_) : nullptr; }

gboolean App::on_delete(GtkWidget*, GdkEvent*, gpointer self) {
  App& app = *static_cast<App*>(self);
  return guard_close(app.state_.closing, app) ? FALSE : TRUE;
}

void App::on_destroy(GtkWidget*, gpointer self) {
  App& app = *static_cast<App*>(self);
  WebKitWebView* view = app.main_view_;
  app.main_view_ = nullptr;
  app.main_window_ = nullptr;
  app.forget_view(view);
}

void App::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  // A reloaded page has forgotten any question it acknowledged; without this
  // the window could never be closed again.
  if (event == WEBKIT_LOAD_COMMITTED) static_cast<App*>(self)->state_.closing.forget_question();
}

void App::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, kProductName);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_wants_view), self);
}

WebKitWebView* App::on_automation_wants_view(WebKitAutomationSession*, gpointer self) {
  return static_cast<App*>(self)->main_view_;
}

void App::on_automation_close(WebKitWebView*, gpointer self) {
  App& app = *static_cast<App*>(self);
  if (app.main_window_) gtk_widget_destroy(app.main_window_);
}

}  // namespace loomwell
