// Watches for the window of a process: prints "shown" when a window with its process id becomes
// viewable and "painted" when that window first shows more than one colour, then ends. One light
// process that looks every 5 ms: a screenshot or search program started again and again took
// enough of a two-core machine to slow the start it was timing, the heavier start the more.
// Usage: bench-window-painted PID [SECONDS [FRAME]]; the status is 0 once painted, 1 otherwise.
// FRAME names a file that receives the first painted frame as a binary PPM.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// Tell whether the window carries the process id `pid` in _NET_WM_PID.
bool belongs_to(Display* display, Window window, Atom wm_pid, unsigned long pid) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left, &data) !=
      Success)
    return false;
  const bool match = data && format == 32 && count == 1 && *reinterpret_cast<unsigned long*>(data) == pid;
  if (data) XFree(data);
  return match;
}

bool viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The viewable window of the process below `parent` (the window manager puts it in a frame), or None.
Window find_window(Display* display, Window parent, Atom wm_pid, unsigned long pid) {
  Window root = None, up = None, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return None;
  Window found = None;
  for (unsigned int i = 0; i < count && found == None; ++i) {
    if (belongs_to(display, children[i], wm_pid, pid) && viewable(display, children[i])) found = children[i];
    else if (viewable(display, children[i])) found = find_window(display, children[i], wm_pid, pid);
  }
  if (children) XFree(children);
  return found;
}

// Write the image as a binary PPM; the channels come from the visual's masks.
void write_frame(XImage* image, const char* path) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return;
  std::fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
  auto channel = [](unsigned long pixel, unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++shift;
    return static_cast<unsigned char>(mask ? ((pixel >> shift) & mask) * 255 / mask : 0);
  };
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const unsigned char rgb[3] = {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                    channel(pixel, image->blue_mask)};
      std::fwrite(rgb, 1, 3, file);
    }
  }
  std::fclose(file);
}

// Tell whether the window's pixels are not all the same; false for a window that cannot be read.
// A painted window's frame goes to `frame` when one is named.
bool more_than_one_colour(Display* display, Window window, const char* frame) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return false;
  // Rows are compared as bytes against the first pixel's bytes: no call per pixel.
  const int pixel = image->bits_per_pixel / 8;
  bool differs = pixel == 0;
  for (int y = 0; y < image->height && !differs; ++y) {
    const char* row = image->data + static_cast<long>(y) * image->bytes_per_line;
    for (int x = 0; x < image->width && !differs; ++x) differs = std::memcmp(row + x * pixel, image->data, pixel) != 0;
  }
  if (differs && frame) write_frame(image, frame);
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
  const unsigned long pid = std::strtoul(argv[1], nullptr, 10);
  const Atom wm_pid = XInternAtom(display, "_NET_WM_PID", False);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(argc > 2 ? std::atoi(argv[2]) : 120);
  Window window = None;
  while (std::chrono::steady_clock::now() < end) {
    if (window == None && (window = find_window(display, DefaultRootWindow(display), wm_pid, pid)) != None) {
      std::printf("shown\n");
      std::fflush(stdout);
    }
    if (window != None && more_than_one_colour(display, window, argc > 3 ? argv[3] : nullptr)) {
      std::printf("painted\n");
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return 1;
}
