// The window's construction, life cycle, event loop and its own properties.
#include "platform/ui/automation.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/icons.h"
#include "platform/ui/screen_room.h"
#include "platform/ui/window_impl.h"
#include "platform/ui/window_manager.h"
#include "platform/ui/zoom_style.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace rl::ui {

namespace {

std::vector<Window *> &registry() {
  static std::vector<Window *> windows;
  return windows;
}

// Only the decorations the layout asks for: without Qt::CustomizeWindowHint
// the desktop would add a close button to every window.
Qt::WindowFlags windowFlags(const WindowSpec &spec) {
  if (spec.frame == WindowFrame::None) return Qt::Window | Qt::FramelessWindowHint;
  Qt::WindowFlags flags = spec.frame == WindowFrame::Double ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (spec.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (spec.maximizeBox) flags |= Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint;
  return flags;
}

} // namespace

Window::Window(const Layout &layout) : d_(std::make_unique<Impl>()) {
  useZoomStyle();
  d_->spec = layout.window();
  d_->font = mappedFont(d_->spec.font);
  d_->designUnits = d_->units = DialogUnits(d_->font);
  d_->top = new WindowWidget(*this);
  d_->top->setFont(d_->font);
  d_->top->setWindowTitle(qs(d_->spec.caption));
  if (!d_->spec.icon.empty()) d_->top->setWindowIcon(loadIcon(d_->spec.icon));
  d_->top->setWindowFlags(windowFlags(d_->spec));

  auto *column = new QVBoxLayout(d_->top);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // A window the player cannot resize says so to the desktop, which then
  // offers no resizing and no maximizing either.
  if (!d_->spec.resizable) column->setSizeConstraint(QLayout::SetFixedSize);
  const auto &controls = layout.controls();
  if (std::any_of(controls.begin(), controls.end(),
                  [](const ControlSpec &c) { return c.kind == ControlKind::Menu; })) {
    d_->menuBar = new QMenuBar(d_->top);
    column->setMenuBar(d_->menuBar);
  }
  d_->client = new QWidget(d_->top);
  // The background is the client area's: menu bar, tool bar and status bar
  // keep the desktop's colours.
  if (d_->spec.background) {
    QPalette palette = d_->client->palette();
    palette.setColor(QPalette::Window, toQColor(*d_->spec.background));
    d_->client->setPalette(palette);
    d_->client->setAutoFillBackground(true);
  }
  column->addWidget(d_->client, 1);
  d_->client->installEventFilter(d_->top); // clicks between the controls
  if (!d_->spec.statusZones.empty()) {
    d_->statusBar = new QStatusBar(d_->top);
    d_->statusBar->setSizeGripEnabled(false);
    for (const int width : d_->spec.statusZones) {
      auto *zone = new QLabel(d_->statusBar);
      if (width > 0) zone->setFixedWidth(d_->units.toPixelsX(width));
      d_->statusBar->addWidget(zone, width > 0 ? 0 : 1);
      d_->zones.push_back(zone);
    }
    column->addWidget(d_->statusBar);
  }
  for (const Key key : d_->spec.alerts) {
    if (toQtKey(key) == Qt::Key_unknown) continue; // mouse actions: see filterEvent
    auto *shortcut = new QShortcut(QKeySequence(toQtKey(key)), d_->top);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, d_->top, [this, key] {
      post(Event{EventKind::AlertKey, 0, key, {}});
    });
  }

  for (const auto &spec : controls)
    build(spec);
  // A prompt's access letter moves the focus to the control after it.
  for (auto it = d_->controls.begin(); it != d_->controls.end(); ++it) {
    if (it->second.spec.kind != ControlKind::Prompt) continue;
    for (auto next = std::next(it); next != d_->controls.end(); ++next) {
      if (next->second.widget && next->second.widget->focusPolicy() != Qt::NoFocus) {
        static_cast<QLabel *>(it->second.widget.data())->setBuddy(next->second.widget);
        break;
      }
    }
  }
  for (auto &[number, c] : d_->controls)
    applyVisibility(c);

  const int width = d_->spec.width, height = d_->spec.height;
  if (width != kNatural && height != kNatural) {
    const QSize size(d_->units.toPixelsX(width), d_->units.toPixelsY(height));
    if (d_->spec.resizable)
      d_->client->resize(size), d_->top->resize(d_->top->sizeHint().expandedTo(size));
    else
      d_->client->setFixedSize(size);
  } else {
    d_->client->setMinimumSize(d_->client->childrenRect().bottomRight().x() + 4,
                               d_->client->childrenRect().bottomRight().y() + 4);
  }
  if (d_->spec.minWidth > 0) d_->client->setMinimumWidth(d_->units.toPixelsX(d_->spec.minWidth));

  QObject::connect(&d_->timer, &QTimer::timeout, d_->top, [this] {
    const bool pending = std::any_of(d_->events.begin(), d_->events.end(),
                                     [](const Event &e) { return e.kind == EventKind::Timer; });
    if (!pending) queue(Event(EventKind::Timer, 0));
  });
  d_->top->onResized = [this] {
    // Only a resizable window changes size by the player's hand; the size
    // it takes when it opens is not a change.
    if (!d_->spec.resizable || !d_->opened || d_->closed || d_->programChanges != 0) return;
    if (d_->client->size() == d_->shownSize) return;
    d_->shownSize = d_->client->size();
    const bool pending = std::any_of(d_->events.begin(), d_->events.end(),
                                     [](const Event &e) { return e.kind == EventKind::Resized; });
    if (!pending) queue(Event(EventKind::Resized, 0));
  };
  display();
}

Window::~Window() {
  if (isOpen()) close();
  delete d_->top;
}

// --- life cycle and events

namespace {

// Calls back whenever the widget changes its size or its state.
class WhenResized : public QObject {
public:
  WhenResized(QWidget *widget, std::function<void()> changed)
      : widget_(widget), changed_(std::move(changed)) {
    widget_->installEventFilter(this);
  }
  ~WhenResized() override { widget_->removeEventFilter(this); }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange) changed_();
    return false;
  }

private:
  QWidget *widget_;
  std::function<void()> changed_;
};

// A window manager maximizes a window some time after it is mapped, and the
// procedure lays its window out by the size it has when it opens. When the
// display has a manager, wait for the window to change to its maximized size
// (half a second at most, for a manager that ignores the request); without
// one, or when it did not, take the screen's available area ourselves.
void showMaximizedAndWait(QWidget *top) {
  top->showMaximized();
  const QScreen *screen = top->screen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  // Frames and title bars take a little of the area.
  const auto maximized = [&] {
    return top->width() >= available.width() - 64 && top->height() >= available.height() - 128;
  };
  if (!maximized() && displayHasWindowManager()) {
    QEventLoop wait;
    const WhenResized resized(top, [&] {
      if (maximized()) wait.quit();
    });
    QTimer::singleShot(500, &wait, &QEventLoop::quit);
    wait.exec();
  }
  if (!maximized()) top->setGeometry(available);
}
} // namespace

void Window::open() {
  if (d_->opened) return;
  d_->opened = true;
  if (!registry().empty()) d_->top->setWindowModality(Qt::ApplicationModal);
  registry().push_back(this);
  {
    const Impl::Quiet quiet(*d_);
    display();
    if (d_->spec.maximized) {
      showMaximizedAndWait(d_->top);
    } else {
      fitOnScreen();
      d_->top->show();
      if (d_->spec.centred) centre();
    }
    d_->top->activateWindow();
    d_->top->raise();
    QCoreApplication::processEvents(); // let the window take its size
    d_->shownSize = d_->client->size();
  }
  if (d_->spec.timer > 0) setTimer(d_->spec.timer);
  d_->events.push_front(Event{EventKind::Open, 0});
  if (auto *automation = Automation::current()) automation->opened(*this);
}

bool Window::isOpen() const {
  return d_->opened && !d_->closed;
}

void Window::close() {
  if (d_->closed) return;
  d_->closed = true;
  d_->timer.stop();
  d_->events.clear();
  if (d_->loop) d_->loop->quit();
  d_->top->hide();
  auto &windows = registry();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  // The window below takes the keyboard again, so its shortcuts work at once
  // without the player clicking it first.
  if (!windows.empty() && d_->opened) {
    windows.back()->d_->top->activateWindow();
    windows.back()->d_->top->raise();
  }
  if (d_->opened)
    if (auto *automation = Automation::current()) automation->closed(*this);
}

void Window::cancelClose() {
  d_->closing = false;
}

void Window::playerCloses() {
  if (d_->spec.systemMenu) queue(Event{EventKind::CloseRequest, 0});
}

void Window::playerEscapes() {
  if (d_->spec.escapeCloses) queue(Event{EventKind::CloseRequest, 0});
}

void Window::post(Event event) {
  queue(std::move(event));
}

void Window::queue(Event event) {
  if (d_->closed) return;
  if (event.control != 0 && !reportsEvents(event.control)) return;
  d_->events.push_back(std::move(event));
  if (d_->loop) d_->loop->quit();
}

std::optional<Event> Window::nextEvent() {
  if (!d_->opened) open();
  if (d_->closing) close();
  showRefusal();
  while (isOpen() && d_->events.empty()) {
    if (auto *automation = Automation::current()) {
      if (automation->runStep(*this)) {
        showRefusal();
        continue;
      }
      if (!d_->timer.isActive()) automation->stuck(*this);
    }
    wait();
  }
  if (!isOpen()) return std::nullopt;
  Event event = std::move(d_->events.front());
  d_->events.pop_front();
  if (event.kind == EventKind::CloseRequest) d_->closing = true;
  return event;
}

void Window::wait() {
  QEventLoop loop;
  d_->loop = &loop;
  bool timedOut = false;
  QTimer watchdog;
  auto *automation = Automation::current();
  const int limit = automation ? automation->timeLimitSeconds() : headlessWaitLimitSeconds();
  if (limit > 0) {
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    watchdog.start(limit * 1000);
  }
  loop.exec();
  d_->loop = nullptr;
  if (!timedOut || !d_->events.empty() || !isOpen()) return;
  if (automation) automation->stuck(*this);
  throw std::runtime_error("window \"" + caption() +
                           "\" waits for a person on a display without one");
}

void Window::setTimer(int hundredths) {
  d_->timerHundredths = hundredths;
  if (hundredths > 0)
    d_->timer.start(hundredths * 10);
  else
    d_->timer.stop();
}

int Window::timer() const {
  return d_->timerHundredths;
}

const std::vector<Window *> &Window::openWindows() {
  return registry();
}

// --- the window

std::string Window::caption() const {
  return d_->top->windowTitle().toStdString();
}
void Window::setCaption(const std::string &caption) {
  d_->top->setWindowTitle(qs(caption));
}
void Window::setIcon(const std::string &name) {
  d_->top->setWindowIcon(loadIcon(name));
}
int Window::width() const {
  return d_->units.toUnitsX(d_->client->width());
}
int Window::height() const {
  return d_->units.toUnitsY(d_->client->height());
}
const DialogUnits &Window::units() const {
  return d_->units;
}
const DialogUnits &Window::designUnits() const {
  return d_->designUnits;
}
QSize Window::clientPixels() const {
  return d_->client->size();
}

void Window::setZoom(double zoom, int shiftX, int shiftY) {
  const Impl::Quiet quiet(*d_);
  // The same zoom (a window made only taller) keeps the fonts it has.
  const bool newFonts = zoom != d_->zoom;
  d_->zoom = zoom;
  d_->units = DialogUnits(d_->designUnits.charWidth() * zoom, d_->designUnits.charHeight() * zoom);
  d_->origin = d_->units.toPixels(shiftX, shiftY);
  setStyleZoom(*d_->top, zoom);
  // Sheets before their tabs, so a tab's own font outlasts its sheet's.
  if (newFonts)
    for (auto &[number, c] : d_->controls)
      if (c.spec.kind != ControlKind::Tab) applyFont(c);
  for (auto &[number, c] : d_->controls) {
    if (newFonts && c.spec.kind == ControlKind::Tab) applyFont(c);
    if (c.pictureView) c.pictureView->setZoom(zoom);
    place(c);
    // Only the columns' sizes change: the rows and the selection stay.
    if (c.spec.kind == ControlKind::List && !c.spec.format.empty()) fitColumns(c, false);
  }
}
double Window::zoom() const {
  return d_->zoom;
}

void Window::setSize(int width, int height) {
  const Impl::Quiet quiet(*d_);
  const QSize size(d_->units.toPixelsX(width), d_->units.toPixelsY(height));
  if (d_->spec.resizable) {
    d_->client->resize(size);
    d_->top->resize(d_->top->size() - d_->client->size() + size);
  } else {
    d_->client->setFixedSize(size);
    d_->top->adjustSize();
  }
}

void Window::centre() {
  const QScreen *screen = d_->top->screen() ? d_->top->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  QRect frame = d_->top->frameGeometry();
  frame.moveCenter(available.center());
  // A window larger than the screen keeps its title bar and left edge in
  // reach.
  frame.moveTopLeft(
      {std::max(frame.left(), available.left()), std::max(frame.top(), available.top())});
  d_->top->move(frame.topLeft());
}

QSize Window::clientRoom() const {
  int bars = 0;
  if (d_->menuBar) bars += d_->menuBar->sizeHint().height();
  if (d_->statusBar) bars += d_->statusBar->sizeHint().height();
  return (screenRoom(*d_->top) - QSize(0, bars)).expandedTo({0, 0});
}

Rect Window::roomOnScreen() const {
  const QSize room = clientRoom();
  return {0, 0, d_->units.toUnitsX(room.width()), d_->units.toUnitsY(room.height())};
}

// A window of fixed size larger than the screen's room (a small screen, or
// a large desktop scale) would open with parts out of reach: it is drawn
// smaller as a whole until it fits, its layout's numbers unchanged.
void Window::fitOnScreen() {
  if (d_->spec.resizable) return;
  const QSize need = d_->client->minimumSize();
  const QSize room = clientRoom();
  if (need.isEmpty() || room.isEmpty() ||
      (need.width() <= room.width() && need.height() <= room.height()))
    return;
  const double shrink =
      std::min(double(room.width()) / need.width(), double(room.height()) / need.height());
  const bool fixed = d_->client->maximumSize() == need;
  setZoom(d_->zoom * shrink);
  const QSize fitted = (QSizeF(need) * shrink).toSize().boundedTo(room);
  if (fixed)
    d_->client->setFixedSize(fitted);
  else
    d_->client->setMinimumSize(fitted);
}

void Window::setStatus(int zone, const std::string &text) {
  if (zone < 1 || zone > static_cast<int>(d_->zones.size())) return;
  d_->zones[static_cast<std::size_t>(zone - 1)]->setText(qs(text));
}

std::string Window::status(int zone) const {
  if (zone < 1 || zone > static_cast<int>(d_->zones.size())) return {};
  return d_->zones[static_cast<std::size_t>(zone - 1)]->text().toStdString();
}

// --- refresh

void Window::display() {
  for (auto &[number, c] : d_->controls)
    refresh(c);
}

void Window::display(int control) {
  refresh(state(control));
}

// --- for the test driver

QWidget *Window::widget() const {
  return d_->top;
}
QWidget *Window::widget(int control) const {
  const ControlState &c = state(control);
  return c.pictureView ? c.pictureView : c.widget.data();
}
QAction *Window::action(int control) const {
  return state(control).action;
}
QImage Window::grab() const {
  return d_->top->grab().toImage();
}

} // namespace rl::ui
