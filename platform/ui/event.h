#pragma once
// Events a window reports to the procedure that runs it. Each names the
// control that caused it (0 for the window itself).
#include <string>

namespace rl::ui {

enum class EventKind {
  Open,         // the window has opened (always the first event)
  CloseRequest, // the player closed the window (system menu, title bar) or
                // the program posted it; the loop ends after it unless the
                // procedure calls Window::cancelClose()
  Accepted,     // menu item chosen, button pressed, entry or check box or
                // radio group (control = the group) or combo or spin changed
  NewSelection, // list row, spin arrow or combo choice changed by the player
  AlertKey,     // a trapped key or mouse action; see Event::key
  TabChange,    // control = the sheet; its value is the new tab position
  Timer,        // the window's timer expired
  Rejected,     // typed text does not fit the control's picture or range;
                // Event::text holds what was typed
  Focus,        // the player moved the focus onto the control
  Resized,      // the player changed the window's size
};

// Keys and mouse actions a window or control can trap.
enum class Key {
  None,
  Insert,
  Delete,
  Enter,
  PageUp,
  PageDown,
  Home,
  End,
  Escape,
  MouseLeft,   // left button pressed
  MouseRight,  // right button pressed
  MouseDouble, // left button double-clicked
};

struct Event {
  Event() = default;
  Event(EventKind kind, int control, Key key = Key::None, std::string text = {})
      : kind(kind), control(control), key(key), text(std::move(text)) {}

  EventKind kind = EventKind::Open;
  int control = 0;
  Key key = Key::None;
  std::string text;
};

} // namespace rl::ui
