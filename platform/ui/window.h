#pragma once
// A window built from a Layout, with its own event loop.
//
//   Window window(layout);          // builds the widgets, not yet shown
//   window.open();                  // shows it; modal over any open window
//   while (auto e = window.nextEvent()) {
//     switch (e->control) {
//     case OKAY: if (e->kind == EventKind::Accepted) { ...; window.close(); } break;
//     case COURSELIST: if (e->kind == EventKind::NewSelection) ...; break;
//     }
//   }
//
// nextEvent() (which opens the window if open() was not called) waits,
// running the Qt event loop, until the player or the program causes an
// event, and returns nothing once the window has closed. The first event is
// Open. Timer events do not pile up: one waits at most. Resized comes only
// from resizable windows. A CloseRequest ends the loop at the next call
// unless cancelClose() is called while handling it; close() ends it at once.
// A window opened while another is open is modal and its loop runs inside
// the caller's handling of an event, so procedures nest as calls do.
//
// Changes made by the program (setText, select, setValue, ...) never report
// events; only the player's actions and post() do.
//
// Bound controls show their variables when the window opens and on
// display(); the player's accepted input is written to the variable before
// the event is reported.
//
// Every control is addressed by its number. Positions and sizes are in
// dialog units of the window's font. Asking for a number the window does
// not have throws std::out_of_range (a programming fault).
#include "platform/ui/event.h"
#include "platform/ui/layout.h"
#include "platform/ui/list_format.h"

#include <QImage>
#include <QSize>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QFont;
class QEvent;
class QObject;
class QToolButton;
class QWidget;

namespace rl::ui {

class PictureSource;
class WindowWidget;
struct ControlState;

class Window {
public:
  explicit Window(const Layout &layout);
  ~Window();
  Window(const Window &) = delete;
  Window &operator=(const Window &) = delete;

  // --- life cycle and events
  void open();
  std::optional<Event> nextEvent();
  void post(Event event);
  void post(EventKind kind, int control) { post(Event{kind, control}); }
  void close();       // ends the loop: nextEvent() returns nothing from now on
  void cancelClose(); // keeps the window open after a CloseRequest
  bool isOpen() const;
  // Repeats a Timer event every hundredths of a second; 0 stops it.
  void setTimer(int hundredths);
  int timer() const;

  // --- window
  std::string caption() const;
  void setCaption(const std::string &caption);
  void setIcon(const std::string &name);
  // The client area, in dialog units: below the menu bar and any tool bar,
  // above any status bar.
  int width() const;
  int height() const;
  void setSize(int width, int height); // client area, dialog units
  void centre();                       // on the screen, its title bar kept on it
  // The largest client area (dialog units) whose window fits in the screen's
  // available area, with its frame and its menu and status bars. A window
  // that opens larger than that (not maximized) is drawn smaller as a whole
  // until it fits, as setZoom() does.
  Rect roomOnScreen() const;
  void setStatus(int zone, const std::string &text); // zones from 1
  std::string status(int zone) const;
  const DialogUnits &units() const;       // of the zoomed font (below)
  const DialogUnits &designUnits() const; // of the layout's font
  QSize clientPixels() const;
  // Draws the whole layout larger (or smaller) by zoom: positions, sizes,
  // fonts, icons, list columns and pictures alike, with the layout's origin
  // moved shiftX, shiftY (dialog units at the new zoom) into the client
  // area. The layout's numbers stay as declared: positions read back and
  // width() and height() are in units of the zoomed font. Menu and status
  // bars keep the desktop's size.
  void setZoom(double zoom, int shiftX = 0, int shiftY = 0);
  double zoom() const;

  // --- refresh from bound variables
  void display();            // every bound control
  void display(int control); // one control
  // Refuses a typed value (the Rejected event of an entry or combo): a
  // message says what was typed and what the box takes, the variable's value
  // is shown again, and the focus goes back to the box.
  void refuseTyped(const Event &rejected);
  // Takes what is being typed in any box as leaving the box would, before
  // the window is left by a key or the title bar, which leave the focus
  // where it is.
  void acceptTyped();

  // --- properties
  bool has(int control) const;
  ControlKind kind(int control) const;
  std::string text(int control) const; // as shown (entries: their text; tabs: caption)
  void setText(int control, const std::string &text);
  Rect position(int control) const;       // natural sizes read back from the widget
  void setPosition(int control, Rect at); // kNatural keeps the natural size
  void setFontSize(int control, double points);
  void setFont(int control, const FontSpec &font);
  void setColour(int control, Colour colour);
  void setIcon(int control, const std::string &name);
  void setTip(int control, const std::string &tip);
  void setHint(int control, const std::string &hint);
  void enable(int control, bool on = true);
  void disable(int control) { enable(control, false); }
  bool enabled(int control) const;
  void hide(int control, bool on = true);
  void unhide(int control) { hide(control, false); }
  bool hidden(int control) const;
  void focus(int control);
  void setReadOnly(int control, bool on);
  void setRange(int control, Range range); // spin boxes and progress bars
  Range range(int control) const;

  // Value of sheets (tab position), radio groups, check boxes, spins,
  // combos, progress bars; lists: the selected row. Setting it does not
  // write the bound variable; the control shows the new value.
  Value value(int control) const;
  void setValue(int control, const Value &value);

  // --- lists
  // A list with rows always has one selected: the first after a new source,
  // the same position (or the last row) after display().
  void setListSource(int list, const ListSource *source); // not owned
  void setListFormat(int list, const std::string &format);
  std::string listFormat(int list) const;
  std::size_t selectedRow(int list) const; // 1-based; 0 when nothing is selected
  void select(int list, std::size_t row);  // 1-based, clamped to the rows
  std::size_t rowCount(int list) const;
  std::vector<std::string> row(int list, std::size_t row) const; // cells as shown
  std::vector<std::string> headings(int list) const;

  // --- sheets
  // Creates a tab appended after the last one (or inserted at a 1-based position).
  void createTab(int sheet, int number, const std::string &text, int position = 0);
  // Appends tabs (control number, text) in order, their row laid out once.
  void createTabs(int sheet, const std::vector<std::pair<int, std::string>> &tabs);
  // Destroys tabs (control numbers) in order, their row laid out once.
  void destroyTabs(int sheet, const std::vector<int> &tabs);
  int tabAt(int sheet, int position) const; // control number of the tab, 0 if none
  int tabCount(int sheet) const;

  // --- images
  void setPicture(int image, const std::string &nameOrPath); // blank: no picture
  std::string picture(int image) const;
  Rect naturalSize(int image) const; // of its picture, layout units at zoom 1; 0 by 0 without one
  // Draws the picture at this size (dialog units) instead of fitting it in
  // the control; a scrolling image control scrolls what does not fit.
  void setPictureSize(int image, int width, int height);
  // Pictures of the control come from this source (not owned) instead of
  // program images and files; nullptr returns to those.
  void setPictureSource(int image, const PictureSource *source);
  // Which scroll bars a scrolling image control offers (both at first).
  void setScrollBars(int image, bool horizontal, bool vertical);

  // --- custom controls
  // Puts the widget (owned by the window from now on) into the custom
  // control's area, filling it, in place of any widget put there before.
  void setContent(int custom, QWidget *content);
  QWidget *content(int custom) const; // nullptr before setContent

  // --- controls created and destroyed at run time
  void create(const ControlSpec &spec); // spec.number must be free
  void destroy(int control);            // and the controls it holds

  // --- for the test driver
  QWidget *widget() const;            // the top-level widget
  QWidget *widget(int control) const; // a control's widget (nullptr for menu items)
  QAction *action(int control) const; // a menu item's action
  QImage grab() const;
  std::vector<int> numbers() const; // every control, ascending
  std::string useLabel(int control) const;
  int parentOf(int control) const; // enclosing menu, tab or radio group; 0 if none
  // The action of the player, as the widgets report it.
  void acceptEdit(int control); // typed text in an entry, combo or spin is complete
  void focusGained(int control);
  void playerCloses(); // the system menu's Close; nothing without a system menu
  // Escape asks to close the window as the system menu's Close does, with
  // or without a system menu, unless the layout keeps the window on Escape.
  void playerEscapes();

  // Every window currently open, innermost (most recently opened) last.
  static const std::vector<Window *> &openWindows();

private:
  friend class WindowWidget;
  friend struct ControlBuilder;
  ControlState &state(int control);
  const ControlState &state(int control) const;
  void queue(Event event);
  void build(const ControlSpec &spec);
  void place(ControlState &c);
  void refresh(ControlState &c);
  void writeBack(ControlState &c);
  void showTabControls(int sheet);
  void addTab(int sheet, int number, const std::string &text, int position);
  QSize clientRoom() const; // roomOnScreen() in pixels
  void fitOnScreen();
  void applyFont(ControlState &c);
  QFont zoomedFont(const FontSpec &spec) const;
  void fitColumns(ControlState &c, bool measure = true);
  void fitIcon(ControlState &c, QToolButton *tool);
  void applyVisibility(ControlState &c);
  bool filterEvent(QObject *watched, QEvent *event);
  bool formKeyPressed(int control, int key, bool shift);
  bool crossTab(int control, bool forward);
  static bool matchesValue(const Value &a, const Value &b);
  void wait();
  // Tells the player that a character typed into a control bound to stored
  // text cannot be stored, naming the character and the field, once the
  // keystroke has been refused.
  void refuseCharacter(int control, const Unstorable &refused);
  void showRefusal();

  struct Impl;
  std::unique_ptr<Impl> d_;
};

} // namespace rl::ui
