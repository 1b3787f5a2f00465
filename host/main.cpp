// Loomwell 2027: start-up in order, then the main loop.
#include <cstdio>
#include <string_view>

#include <gtk/gtk.h>

#include "app.h"
#include "pipette/pipette.h"

// The page the main window opens on. The test build names one of its test pages.
#ifndef LOOMWELL_START_PAGE
#define LOOMWELL_START_PAGE "index.html"
#endif

int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
  // 1. The single-instance hand-over to a running copy comes first, before any window.

  // 2. GTK provides the native dialogs and the opener of default applications.
  // The arguments are left alone: they only name a project file.
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* display = g_getenv("DISPLAY");
    std::fprintf(stderr, "Loomwell could not start: cannot open the display \"%s\"\n", display ? display : "");
    return 1;
  }

  // 3. The five state objects, in their order.
  loomwell::App app;

#ifdef LOOMWELL_AUTOMATION
  // The automation build only: WebKitWebDriver starts it with --automation to drive the main window.
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--automation") app.allow_automation();
  }
#endif

  // 4. The launch file from the command line goes into the launch slot here.

  // 5.-6. The hidden main window with its scripts, and the fallback that shows it.
  app.build_main_window(LOOMWELL_START_PAGE, loomwell::pipette::available());
  app.start_curtain_fallback();

  // 7. The close guard and the command channel are connected; run until the last window goes.
  gtk_main();
  return 0;
}
