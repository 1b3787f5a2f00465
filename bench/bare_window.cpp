// A bare WebKitGTK window of the main window's size that loads a page from a
// private scheme and shows itself when the load has finished: the floor the
// program is measured against. Without an argument the page is one line of text,
// the least a screenshot can tell from an empty window (start-up); with a folder
// it shows that folder's index.html and serves its files (memory).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

static void serve_line(WebKitURISchemeRequest* request) {
  static const char page[] = "<!doctype html><title>Bare</title><p>Bare window</p>";
  g_autoptr(GInputStream) body = g_memory_input_stream_new_from_data(page, sizeof page - 1, nullptr);
  webkit_uri_scheme_request_finish(request, body, sizeof page - 1, "text/html");
}

// Answer with the file at the request's path inside the folder; the benchmark
// serves only the pages it wrote itself, so no path rules are needed here.
static void serve_file(WebKitURISchemeRequest* request, const char* folder) {
  g_autofree char* path = g_build_filename(folder, webkit_uri_scheme_request_get_path(request), nullptr);
  char* data = nullptr;
  gsize length = 0;
  g_autoptr(GError) error = nullptr;
  if (!g_file_get_contents(path, &data, &length, &error)) {
    webkit_uri_scheme_request_finish_error(request, error);
    return;
  }
  g_autofree char* type = g_content_type_guess(path, nullptr, 0, nullptr);
  g_autofree char* mime = g_content_type_get_mime_type(type);
  g_autoptr(GInputStream) body = g_memory_input_stream_new_from_data(data, length, g_free);
  webkit_uri_scheme_request_finish(request, body, length, mime);
}

static void serve(WebKitURISchemeRequest* request, gpointer folder) {
  if (folder) serve_file(request, static_cast<const char*>(folder));
  else serve_line(request);
}

static void on_load(WebKitWebView*, WebKitLoadEvent event, gpointer window) {
  if (event == WEBKIT_LOAD_FINISHED) gtk_widget_show(GTK_WIDGET(window));
}

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv)) return 1;
  char* folder = argc > 1 ? argv[1] : nullptr;
  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(context, "bare", serve, folder, nullptr);
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, nullptr));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Bare window");
  gtk_window_set_default_size(GTK_WINDOW(window), 1440, 900);
  gtk_container_add(GTK_CONTAINER(window), view);
  gtk_widget_show(view);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load), window);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bare://app/index.html");
  gtk_main();
  return 0;
}
