// Waits until an X window shows more than one colour, reading its pixels every 10 ms, and
// ends then: the moment a person first sees something in it. Much lighter than a screenshot
// program started again and again, so the wait itself hardly slows what it watches.
// Usage: bench-window-painted WINDOW-ID [SECONDS]; the status is 0 once painted, 1 otherwise.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Tell whether the window's pixels are not all the same; false for a window that cannot be read.
bool more_than_one_colour(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return false;
  const unsigned long first = XGetPixel(image, 0, 0);
  bool differs = false;
  for (int y = 0; y < image->height && !differs; ++y)
    for (int x = 0; x < image->width && !differs; ++x) differs = XGetPixel(image, x, y) != first;
  XDestroyImage(image);
  return differs;
}

int ignore_errors(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  // A window that goes away while it is read is only a window not painted.
  XSetErrorHandler(ignore_errors);
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(argc > 2 ? std::atoi(argv[2]) : 120);
  while (std::chrono::steady_clock::now() < end) {
    if (more_than_one_colour(display, window)) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return 1;
}
