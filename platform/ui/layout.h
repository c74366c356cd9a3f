#pragma once
// Window layouts as data: a window's caption, size, font and flags and the
// table of its controls, each with its number, kind, position and size in
// dialog units, texts, font, colours, icon, tooltip, picture and binding.
//
// Control numbers follow declaration order: each declaration takes the number
// after the previous one, or the number it is given (leaving room for
// controls created at run time, such as course tabs 32 + i). A given number
// need only be unused, so an item added to a menu later can take a number
// above the window's last control without renumbering those after it.
// kUnnumbered declares a control that reports nothing (e.g. a menu title).
// Positions are relative to the window's client area, also for controls on a
// tab: a control declared between tab(...) and end() shows only while its
// tab is selected. Menus nest the same way: menu(...) ... end().
//
//   Layout layout("Choose Golf Course", {260, 125});
//   layout.font({"MS Sans Serif", 8}).icon("ghole.ico").systemMenu();
//   layout.list({5, 5, 250, 65}).listFormat("145L(1)~Course Name~@s50@#4#...")
//         .statusHint("Course Names").use("?CHOOSECOURSELIST");            // 1
//   layout.button("Okay", {80, 80, 33, 37}).withIcon("check3.ICO").tooltip("Okay")
//         .withFont({"", 6, kBold});                                       // 2
//
// Each setter returns the declaration, so one statement describes a control.
#include "platform/gui/style.h"
#include "platform/ui/binding.h"
#include "platform/ui/event.h"
#include "platform/ui/geometry.h"

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rl::ui {

inline constexpr int kNextNumber = -1;
inline constexpr int kUnnumbered = 0;
// Controls declared kUnnumbered get numbers from here on, so the runtime can
// address them; they report no events.
inline constexpr int kFirstUnnumbered = 1'000'000;
inline bool reportsEvents(int number) {
  return number > 0 && number < kFirstUnnumbered;
}

enum class ControlKind {
  Menu,       // a drop-down menu of the menu bar (or a sub-menu)
  Item,       // a menu item; checkable when bound
  Separator,  // a line between menu items; never numbered
  Button,     // push button, optionally with an icon (text under it)
  Entry,      // single-line entry through a display picture
  Text,       // static text; shows its bound variable through its picture
  Prompt,     // static text whose access letter moves to the next control
  Check,      // check box: 1 ticked, 0 not
  RadioGroup, // value = the chosen radio's value; framed when it has a size
  Radio,      // one choice of the last declared radio group
  Combo,      // text with a drop-down list of values
  Spin,       // number with arrows, within a range
  Sheet,      // tabs; value = the selected tab's position (1-based)
  Tab,        // one tab of the last declared sheet
  List,       // rows of a ListSource through a format string
  Panel,      // sunken (or raised) frame
  Box,        // rectangle: border colour and optional fill
  GroupBox,   // frame with a title
  Progress,   // bar from its range's low to high
  Image,      // a picture, drawn centred
  ToolBar,    // a strip above the client area holding the controls declared in it
  Custom,     // an area the program fills with a widget of its own (Window::setContent)
};

struct Range {
  int low = 0, high = 100, step = 1;
};

struct ControlSpec {
  ControlKind kind = ControlKind::Text;
  int number = kUnnumbered;
  int parent = kUnnumbered; // enclosing menu, tab or radio group
  std::string useLabel;     // "?GOLFLIST", for messages and the test driver
  Rect at;
  std::string text; // caption, prompt, menu text, heading, initial picture name
  FontSpec font;
  std::optional<Colour> colour;     // text colour, or a box's border
  std::optional<Colour> background; // fill of boxes, pictures, texts
  std::string icon;
  std::string cursor; // program image name of the mouse pointer over the control
  std::string tip;
  std::string hint;    // status bar zone 1 while the control has the focus or is hovered
  std::string picture; // display picture of entries, texts, spin boxes
  std::string format;  // list or drop-down column format
  std::vector<std::string> values; // combo drop-down values
  int dropLines = 0;               // combo drop-down height in lines
  Binding binding;
  Value value; // a radio's value
  Range range; // spin box and progress bar
  Justify justify = Justify::Default;
  bool readOnly = false;
  bool disabled = false;
  bool hidden = false;
  bool isDefault = false;  // the button pressed by Enter
  bool isFlat = false;     // a button drawn without its raised frame
  bool isRaised = false;   // a panel that stands out instead of sinking in
  bool scrollBars = false; // an image control that scrolls its picture
  std::string shortcut;    // "Ctrl+N": a menu item's or a button's key
  std::vector<Key> alerts; // keys and mouse actions reported as AlertKey

  ControlSpec &use(std::string label) {
    useLabel = std::move(label);
    return *this;
  }
  ControlSpec &caption(std::string t) {
    text = std::move(t);
    return *this;
  }
  ControlSpec &withFont(FontSpec f) {
    font = std::move(f);
    return *this;
  }
  ControlSpec &fontSize(double points) {
    font.points = points;
    return *this;
  }
  ControlSpec &style(FontStyle s) {
    font.style = s;
    return *this;
  }
  ControlSpec &textColour(Colour c) {
    colour = c;
    return *this;
  }
  ControlSpec &fill(Colour c) {
    background = c;
    return *this;
  }
  ControlSpec &withIcon(std::string name) {
    icon = std::move(name);
    return *this;
  }
  ControlSpec &withCursor(std::string name) {
    cursor = std::move(name);
    return *this;
  }
  ControlSpec &tooltip(std::string t) {
    tip = std::move(t);
    return *this;
  }
  ControlSpec &statusHint(std::string t) {
    hint = std::move(t);
    return *this;
  }
  ControlSpec &withPicture(std::string p) {
    picture = std::move(p);
    return *this;
  }
  ControlSpec &listFormat(std::string f) {
    format = std::move(f);
    return *this;
  }
  ControlSpec &dropDownValues(std::vector<std::string> v, int lines = 0) {
    values = std::move(v);
    dropLines = lines;
    return *this;
  }
  ControlSpec &withBinding(Binding b) {
    binding = std::move(b);
    return *this;
  }
  ControlSpec &withRange(int low, int high, int step = 1) {
    range = {low, high, step};
    return *this;
  }
  ControlSpec &align(Justify j) {
    justify = j;
    return *this;
  }
  ControlSpec &readonly(bool on = true) {
    readOnly = on;
    return *this;
  }
  ControlSpec &disable(bool on = true) {
    disabled = on;
    return *this;
  }
  ControlSpec &hide(bool on = true) {
    hidden = on;
    return *this;
  }
  ControlSpec &defaultButton(bool on = true) {
    isDefault = on;
    return *this;
  }
  ControlSpec &flat(bool on = true) {
    isFlat = on;
    return *this;
  }
  ControlSpec &raised(bool on = true) {
    isRaised = on;
    return *this;
  }
  ControlSpec &scrolling(bool on = true) {
    scrollBars = on;
    return *this;
  }
  ControlSpec &keys(std::string sequence) {
    shortcut = std::move(sequence);
    return *this;
  }
  ControlSpec &alert(std::vector<Key> k) {
    alerts = std::move(k);
    return *this;
  }
};

// "Blue|White|Red" -> {"Blue", "White", "Red"}; an empty text has no values.
std::vector<std::string> splitValues(std::string_view text, char separator = '|');

// The border a window gets from the desktop. A double frame is a dialog's
// frame; a window without a frame has no title bar either.
enum class WindowFrame { Single, Double, None };

struct WindowSpec {
  std::string caption;
  int width = kNatural, height = kNatural; // dialog units; natural: fits the controls
  FontSpec font{"MS Sans Serif", 8, kPlain};
  std::string icon;
  std::optional<Colour> background;
  // The close button, the system menu and closing by the desktop (Alt+F4):
  // without it only the program closes the window.
  bool systemMenu = true;
  WindowFrame frame = WindowFrame::Single;
  bool maximizeBox = false;
  bool maximized = false;
  bool resizable = false;
  bool centred = true;
  int minWidth = 0;             // dialog units
  std::vector<int> statusZones; // widths in dialog units; -1 takes what is left
  int timer = 0;                // hundredths of a second; 0 = none
  // Window-wide keys and mouse actions (on any of its controls or between
  // them) reported as AlertKey, control 0. A trapped mouse action is the
  // window's alone: a button clicked that way is not pressed.
  std::vector<Key> alerts;
  // Keys of a paper form: Enter moves on as Tab does (and presses a button
  // that has the focus); Tab passes over read-only entries and the sheets'
  // tab bars; Tab past the last control of a tab goes on to the first
  // control of the next tab, and Shift+Tab before the first back to the
  // last control of the previous one.
  bool formKeys = false;
  // Escape asks to close the window, as Close in its system menu does; the
  // window's procedure answers the request as it answers the title bar.
  bool escapeCloses = true;
};

class Layout {
public:
  explicit Layout(std::string caption, std::pair<int, int> size = {kNatural, kNatural});

  WindowSpec &window() { return window_; }
  const WindowSpec &window() const { return window_; }
  Layout &font(FontSpec f) {
    window_.font = std::move(f);
    return *this;
  }
  Layout &icon(std::string name) {
    window_.icon = std::move(name);
    return *this;
  }
  Layout &background(Colour c) {
    window_.background = c;
    return *this;
  }
  Layout &systemMenu(bool on = true) {
    window_.systemMenu = on;
    return *this;
  }
  Layout &frame(WindowFrame f) {
    window_.frame = f;
    return *this;
  }
  Layout &centred(bool on = true) {
    window_.centred = on;
    return *this;
  }
  Layout &maximizeBox(bool on = true) {
    window_.maximizeBox = on;
    window_.resizable = on || window_.resizable;
    return *this;
  }
  Layout &maximized(bool on = true) {
    window_.maximized = on;
    return *this;
  }
  Layout &resizable(bool on = true) {
    window_.resizable = on;
    return *this;
  }
  Layout &minWidth(int units) {
    window_.minWidth = units;
    return *this;
  }
  Layout &statusZones(std::vector<int> widths) {
    window_.statusZones = std::move(widths);
    return *this;
  }
  Layout &timer(int hundredths) {
    window_.timer = hundredths;
    return *this;
  }
  Layout &alert(std::vector<Key> keys) {
    window_.alerts = std::move(keys);
    return *this;
  }
  Layout &formKeys(bool on = true) {
    window_.formKeys = on;
    return *this;
  }
  Layout &escapeCloses(bool on = true) {
    window_.escapeCloses = on;
    return *this;
  }

  // Any kind of control; the helpers below fill the usual fields.
  ControlSpec &add(ControlKind kind, Rect at = {}, int number = kNextNumber);

  ControlSpec &menu(std::string text, int number = kNextNumber);
  ControlSpec &item(std::string text, int number = kNextNumber);
  void separator(); // in the current menu; takes no number
  ControlSpec &button(std::string text, Rect at, int number = kNextNumber);
  ControlSpec &entry(Binding binding, std::string picture, Rect at, int number = kNextNumber);
  ControlSpec &text(std::string text, Rect at, int number = kNextNumber);
  ControlSpec &value(Binding binding, std::string picture, Rect at, int number = kNextNumber);
  ControlSpec &prompt(std::string text, Rect at, int number = kNextNumber);
  ControlSpec &check(std::string text, Binding binding, Rect at, int number = kNextNumber);
  ControlSpec &radioGroup(Binding binding, Rect at, int number = kNextNumber);
  ControlSpec &radio(std::string text, Value value, Rect at, int number = kNextNumber);
  ControlSpec &combo(Binding binding, std::string picture, Rect at, int number = kNextNumber);
  ControlSpec &spin(Binding binding, std::string picture, Range range, Rect at,
                    int number = kNextNumber);
  ControlSpec &sheet(Rect at, int number = kNextNumber);
  ControlSpec &tab(std::string text, int number = kNextNumber); // opens a scope
  ControlSpec &list(Rect at, int number = kNextNumber);
  ControlSpec &panel(Rect at, int number = kNextNumber);
  ControlSpec &box(Rect at, int number = kNextNumber);
  ControlSpec &groupBox(std::string text, Rect at, int number = kNextNumber);
  ControlSpec &progress(Binding binding, Rect at, int number = kNextNumber);
  ControlSpec &image(std::string picture, Rect at, int number = kNextNumber);
  // An empty area the window's procedure fills with a widget the runtime
  // does not know (a chart, say) through Window::setContent.
  ControlSpec &custom(Rect at, int number = kNextNumber);
  // A tool bar this many dialog units high between the menu bar and the
  // client area; it opens a scope: the controls declared until end() stand
  // on it, placed relative to its top left corner.
  ControlSpec &toolBar(int height, int number = kUnnumbered);

  // Closes the innermost open menu, tab or tool bar.
  void end();

  const std::deque<ControlSpec> &controls() const { return controls_; }
  // The declaration with this number; throws std::out_of_range when absent.
  const ControlSpec &control(int number) const;
  // The number of the control with this use label, 0 if none.
  int numberOf(std::string_view useLabel) const;

private:
  WindowSpec window_;
  std::deque<ControlSpec> controls_;
  std::vector<int> scopes_; // open menus and tabs, innermost last
  int last_ = 0;
  std::set<int> used_; // numbers declared so far
  int lastGroup_ = kUnnumbered;
  int lastSheet_ = kUnnumbered;
};

} // namespace rl::ui
