// An X11 window manager that follows the desktop conventions announces itself
// with _NET_SUPPORTING_WM_CHECK on the root window: the property names a
// window of the manager's own that carries the same property naming itself.
// A manager that has gone away leaves the root's property behind, so both
// ends are checked. Other platforms have no manager to wait for.
#include "platform/ui/window_manager.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace rl::ui {

namespace {

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name) {
  const auto cookie =
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// The window that the property on window names, if it names one.
std::optional<xcb_window_t> windowProperty(xcb_connection_t *connection, xcb_window_t window,
                                           xcb_atom_t property) {
  const auto cookie = xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1);
  xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
  std::optional<xcb_window_t> named;
  if (reply && reply->type == XCB_ATOM_WINDOW && reply->format == 32 &&
      xcb_get_property_value_length(reply) >= 4)
    named = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
  std::free(reply);
  return named;
}

} // namespace

bool displayHasWindowManager() {
  const auto *x11 =
      qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t *connection = x11->connection();
  const xcb_atom_t check = atomNamed(connection, "_NET_SUPPORTING_WM_CHECK");
  if (check == XCB_ATOM_NONE) return false;
  for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(connection)); roots.rem;
       xcb_screen_next(&roots)) {
    const auto manager = windowProperty(connection, roots.data->root, check);
    if (manager && windowProperty(connection, *manager, check) == manager) return true;
  }
  return false;
}

} // namespace rl::ui
