/*
 * Takes a picture of part of the screen through the X11 core protocol, opening a fresh XCB
 * connection for each capture and asking the root window of the connection's default screen for a
 * ZPixmap image. The reply's blue, green, red and unused bytes are turned into opaque RGBA pixels.
 * Every failure comes back as a Shot with no picture and a message the person may read. The
 * connection is released through xcb_disconnect and the reply through free on every return, by
 * their unique_ptr owners.
 */
#include "pipette/capture.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace loomwell::pipette {

namespace {

Shot refused(std::string error) { return {std::nullopt, std::move(error)}; }

// Describe why a connection to the X server failed or broke.
std::string connection_error(int code) {
  // DISPLAY only names the display in the message; it may be unset, in which case the quotes stay
  // empty.
  const char* display = std::getenv("DISPLAY");
  const std::string named = std::string(" \"") + (display ? display : "") + "\"";
  switch (code) {
    case XCB_CONN_CLOSED_EXT_NOTSUPPORTED: return "The X server lacks an extension Loomwell needs.";
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT: return "There was not enough memory to talk to the X server.";
    case XCB_CONN_CLOSED_REQ_LEN_EXCEED: return "The request was too long for the X server.";
    case XCB_CONN_CLOSED_PARSE_ERR: return "The display name" + named + " is not valid.";
    case XCB_CONN_CLOSED_INVALID_SCREEN: return "The display" + named + " has no such screen.";
    default: return "Could not connect to the X server at the display" + named + ".";
  }
}

// Name a core protocol error as Xlib's descriptions do.
std::string error_description(const xcb_generic_error_t& error) {
  static const char* const names[] = {
      "BadRequest (invalid request code or no such operation)",
      "BadValue (integer parameter out of range for operation)",
      "BadWindow (invalid Window parameter)",
      "BadPixmap (invalid Pixmap parameter)",
      "BadAtom (invalid Atom parameter)",
      "BadCursor (invalid Cursor parameter)",
      "BadFont (invalid Font parameter)",
      "BadMatch (invalid parameter attributes)",
      "BadDrawable (invalid Pixmap or Window parameter)",
      "BadAccess (attempt to access private resource denied)",
      "BadAlloc (insufficient resources for operation)",
      "BadColor (invalid Colormap parameter)",
      "BadGC (invalid GC parameter)",
      "BadIDChoice (invalid resource ID chosen for this connection)",
      "BadName (named color or font does not exist)",
      "BadLength (poly request too large or internal Xlib length error)",
      "BadImplementation (server does not implement operation)",
  };
  const unsigned code = error.error_code;
  // Codes 1 to 17 map to the entries in order, so code 1 is BadRequest; a code of 0 or beyond the
  // table is given as its number.
  if (code >= 1 && code <= std::size(names)) return names[code - 1];
  return "error code " + std::to_string(code);
}

xcb_window_t root_of(xcb_connection_t* connection, int screen_number) {
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // The iterator is advanced screen_number times; when the server has fewer screens, XCB_NONE is
  // returned and the request below fails with an X error.
  for (int i = 0; i < screen_number && screens.rem > 0; ++i) xcb_screen_next(&screens);
  return screens.rem > 0 ? screens.data->root : XCB_NONE;
}

}  // namespace

Shot picture_from_image(std::uint8_t depth, const std::uint8_t* data, std::size_t size, std::uint32_t width,
                        std::uint32_t height) {
  // Computed in std::size_t so that a large width times height does not wrap in 32 bits; a 100 ×
  // 50 area needs 20000 bytes.
  const std::size_t needed = std::size_t{width} * height * 4;
  if (depth < 24 || size < needed)
    return refused("This screen's format is not supported (depth " + std::to_string(depth) + ").");
  // Only the first `needed` bytes are copied, so any padding the server sends beyond them is
  // dropped.
  Picture picture{std::vector<std::uint8_t>(data, data + needed), width, height};
  for (std::size_t i = 0; i < needed; i += 4) {
    // Swapping bytes 0 and 2 turns blue, green, red into red, green, blue; the fourth byte is
    // unused, so alpha is set to fully opaque.
    std::swap(picture.rgba[i], picture.rgba[i + 2]);
    picture.rgba[i + 3] = 255;
  }
  return {std::move(picture), ""};
}

Shot capture_screen(const Area& area) {
  int screen_number = 0;
  // A null name connects to the display DISPLAY names and fills in that display's screen number.
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, &screen_number),
                                                                                xcb_disconnect);
  // A nonzero result is the reason the connection closed, which connection_error describes.
  if (const int failed = xcb_connection_has_error(connection.get())) return refused(connection_error(failed));

  xcb_generic_error_t* error = nullptr;
  // The area is narrowed to the protocol's 16-bit fields; the plane mask of all ones asks for
  // every plane.
  const auto cookie = xcb_get_image(connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, root_of(connection.get(), screen_number),
                                    static_cast<std::int16_t>(area.x), static_cast<std::int16_t>(area.y),
                                    static_cast<std::uint16_t>(area.width), static_cast<std::uint16_t>(area.height),
                                    ~0u);
  const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
      xcb_get_image_reply(connection.get(), cookie, &error), std::free);
  // A protocol error comes with no reply; its text is made before the error is freed.
  if (error) {
    const std::string text = "X11 error " + error_description(*error);
    std::free(error);
    return refused(text);
  }
  // Neither reply nor error means the connection broke while waiting; a result of 0 here falls to
  // the general message.
  if (!reply) return refused(connection_error(xcb_connection_has_error(connection.get())));
  return picture_from_image(reply->depth, xcb_get_image_data(reply.get()),
                            static_cast<std::size_t>(xcb_get_image_data_length(reply.get())), area.width, area.height);
}

}  // namespace loomwell::pipette
