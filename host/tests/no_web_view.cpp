// Preloaded (LD_PRELOAD) into the real program by program.sh so that its web
// view cannot be created: a request for a WebKitWebView object answers null,
// as a failed creation does; every other object is made as usual. The shipped
// program itself carries no switch for this.
#include <cstdarg>

#include <glib-object.h>

extern "C" gpointer g_object_new(GType type, const gchar* first_property, ...) {
  if (g_strcmp0(g_type_name(type), "WebKitWebView") == 0) return nullptr;
  va_list properties;
  va_start(properties, first_property);
  GObject* made = g_object_new_valist(type, first_property, properties);
  va_end(properties);
  return made;
}
