// Loomwell 2027: start-up in order, then the main loop.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <gtk/gtk.h>

#include "app.h"
#include "launches.h"
#include "pipette/pipette.h"
#include "single_instance.h"
#include "values.h"

// The page the main window opens on. The test build names one of its test pages.
#ifndef LOOMWELL_START_PAGE
#define LOOMWELL_START_PAGE "index.html"
#endif

namespace {

int could_not_start(const std::string& why) {
  std::fprintf(stderr, "Loomwell could not start: %s\n", why.c_str());
  return 1;
}

std::string current_dir() {
  g_autofree char* dir = g_get_current_dir();
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  const std::string cwd = current_dir();

  // 1. The single-instance hand-over to a running copy comes first, before any window.
  loomwell::SingleInstance instance;
  switch (instance.start(args, cwd)) {
    case loomwell::SingleInstance::Role::HandedOver: return 0;
    case loomwell::SingleInstance::Role::Failed: return could_not_start(instance.error());
    case loomwell::SingleInstance::Role::First:
    case loomwell::SingleInstance::Role::Alone: break;
  }

  // 2. GTK provides the native dialogs and the opener of default applications.
  // The arguments are left alone: they only name a project file. The window's
  // class is the application identifier, which the desktop entry names.
  g_set_prgname(loomwell::kAppId);
  if (!gtk_init_check(nullptr, nullptr)) {
    const char* display = g_getenv("DISPLAY");
    return could_not_start(std::string("cannot open the display \"") + (display ? display : "") + "\"");
  }

  // 3. The five state objects, in their order.
  loomwell::App app;

#ifdef LOOMWELL_AUTOMATION
  // The automation build only: WebKitWebDriver starts it with --automation to drive the main window.
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--automation") app.allow_automation();
  }
#endif

  // 4. The launch file from the command line goes into the launch slot.
  if (auto file = loomwell::find_file_in_command_line(args, cwd)) app.state().incoming.set_launch(std::move(*file));

  // 5.-6. The hidden main window with its scripts, and the fallback that shows it.
  if (!app.build_main_window(LOOMWELL_START_PAGE, loomwell::pipette::available()))
    return could_not_start("the web view cannot be created");
  app.start_curtain_fallback();

  // 7. The close guard and the command channel are connected, later launches
  // are taken in; run until the last window goes.
  instance.receive_with([&app](const std::vector<std::string>& later_argv, const std::string& later_cwd) {
    loomwell::receive_launch(app.context(), later_argv, later_cwd);
  });
  gtk_main();
  // Every normal close (the window's close, "Don't Save", quitting) ends here, and it must end by
  // returning. The page's web storage is written out by WebKit's network process, which outlives
  // this process: it commits its pending writes once our connection to it closes as we exit, then
  // ends by itself a moment later. It cannot be made to finish first (it only stops once we have
  // gone), so nothing may cut its moment short: no _exit() here, and whoever waits for the program
  // to end waits for its web engine's processes too.
  return 0;
}
