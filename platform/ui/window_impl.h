#pragma once
// Internal state of a Window, shared by the files that implement it.
#include "platform/ui/widgets.h"
#include "platform/ui/window.h"

#include <QEventLoop>
#include <QFont>
#include <QPointer>
#include <QTimer>

#include <map>
#include <optional>

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTabWidget;
class QTableView;

namespace rl::ui {

struct ControlState {
  ControlSpec spec;               // as declared, kept up to date by run-time changes
  QPointer<QWidget> widget;       // what is placed and shown (nullptr: menus, items, tabs)
  QPointer<QAction> action;       // menu items and menus
  QPointer<QMenu> menu;           // menus
  QButtonGroup *group = nullptr;  // radio groups (owned by the client widget)
  std::optional<Picture> picture; // display picture
  ListModel *model = nullptr;     // lists
  ListView *view = nullptr;       // lists
  IndentDelegate *delegate = nullptr;
  PictureView *pictureView = nullptr; // images
  std::vector<Key> alerts;
  QSize designNatural;             // a button's natural size when last placed at zoom 1
  std::vector<double> columnNeeds; // lists: pixels each column's texts need at zoom 1
  // Dialog units of a size the widget found for itself.
  bool naturalWidth() const { return spec.at.width == kNatural; }
  bool naturalHeight() const { return spec.at.height == kNatural; }
};

struct Window::Impl {
  WindowSpec spec;
  QFont font;
  DialogUnits designUnits; // of the window's font
  DialogUnits units;       // designUnits times the zoom
  double zoom = 1;
  QPoint origin; // pixels of the client area where the layout's 0, 0 is drawn
  WindowWidget *top = nullptr;
  QMenuBar *menuBar = nullptr;
  QWidget *client = nullptr;
  QStatusBar *statusBar = nullptr;
  std::vector<QLabel *> zones;
  std::map<int, ControlState> controls;
  std::map<const QObject *, int> watched; // widgets whose events the window filters
  std::deque<Event> events;
  QEventLoop *loop = nullptr;
  QTimer timer;
  int timerHundredths = 0;
  QSize shownSize; // client size last reported, for Resized
  bool opened = false;
  bool closed = false;
  bool closing = false;
  int programChanges = 0; // while above 0 the widgets' signals report nothing
  std::string refusal;    // the message about a refused character, until shown

  // Lets the program change widgets without their signals reporting events.
  struct Quiet {
    explicit Quiet(Impl &d) : d(d) { ++d.programChanges; }
    ~Quiet() { --d.programChanges; }
    Impl &d;
  };
};

} // namespace rl::ui
