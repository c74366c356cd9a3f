// The main window laying itself out again and drawing itself when the
// desktop resizes it, on a player file of 100,000 rounds: offscreen, then on
// a private Xvfb of 3840 x 2400 without and then with a window manager
// (openbox). Each resize is timed from the size asked for until the window's
// last whole drawing at the new size is painted and, on X, has reached the
// screen (the server's DAMAGE report on the window): what the golfer sees.
// Beside each, a plain Qt window of the same kind resized the same way: the
// floor Qt and the X server set. Target: under 50 ms. Exits non-zero when it
// is missed. Arguments offscreen, x, x-wm choose some of the three runs;
// RESIZE_TRACE=1 prints each drawing.
#include "bench/main_window_run.h"
#include "bench/measuring_main.h"
#include "bench/round_samples.h"
#include "bench/x_server.h"
#include "mainwindow/main_controls.h"
#include "platform/profile.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#undef Expose // an X event type's name, and a Qt event's

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace rl;
using namespace std::chrono_literals;
using bench::Clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Watches the window's drawings since a mark: the end of each paint of the
// whole window and, on X, each DAMAGE report of the server on it.
class DrawWatch : public QObject {
public:
  explicit DrawWatch(QWidget *top) : top_(top) {
    qApp->installEventFilter(this);
    if (QGuiApplication::platformName() == "xcb") watchServer();
  }
  ~DrawWatch() override {
    notifier_.reset();
    if (display_) XCloseDisplay(display_);
  }

  void mark() {
    mark_ = Clock::now();
    painted_ = shown_ = mark_;
    paints_ = 0;
  }
  bool onX() const { return display_ != nullptr; }
  int paints() const { return paints_; }
  double paintedMs() const { return millisecondsBetween(mark_, painted_); }
  double shownMs() const { return millisecondsBetween(mark_, shown_); }

  // Handles the window's events until it has drawn nothing for a while, or
  // until it changes size (its procedure lays it out again first); true in
  // the first case.
  bool settle() {
    if (settled()) return true;
    QEventLoop loop;
    loop_ = &loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [this, &loop] {
      if (settled()) loop.quit();
    });
    tick.start(5);
    loop.exec();
    loop_ = nullptr;
    return settled();
  }

  bool eventFilter(QObject *object, QEvent *event) override {
    if (object == top_ && event->type() == QEvent::Resize && loop_) loop_->quit();
    if (object == top_ && event->type() == QEvent::Paint &&
        static_cast<QPaintEvent *>(event)->rect().contains(top_->rect()))
      wholePaint_ = true;
    // The window is painted and flushed while it handles an update request
    // or an exposure: handled here, its end is known.
    const bool drawing = event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose;
    if (drawing && !handling_ && (object == top_ || object == top_->windowHandle())) {
      handling_ = true;
      wholePaint_ = false;
      QCoreApplication::sendEvent(object, event);
      handling_ = false;
      if (wholePaint_) {
        painted_ = Clock::now();
        ++paints_;
        trace("painted", painted_);
      }
      return true;
    }
    return false;
  }

private:
  bool settled() const {
    const auto last = std::max(painted_, shown_);
    const auto now = Clock::now();
    return now - last >= 300ms && (paints_ > 0 || now - mark_ >= 2s);
  }

  void trace(const char *what, Clock::time_point when) const {
    if (std::getenv("RESIZE_TRACE"))
      std::fprintf(stderr, "  %s %.1f\n", what, millisecondsBetween(mark_, when));
  }

  // A second connection to the X server, told of every drawing on the
  // window.
  void watchServer() {
    display_ = XOpenDisplay(nullptr);
    int damageError = 0;
    if (!display_ || !XDamageQueryExtension(display_, &damageBase_, &damageError)) {
      if (display_) XCloseDisplay(display_);
      display_ = nullptr;
      std::puts("no DAMAGE extension: the drawings on the screen are not watched");
      return;
    }
    XDamageCreate(display_, top_->winId(), XDamageReportRawRectangles);
    XSync(display_, False);
    notifier_ =
        std::make_unique<QSocketNotifier>(ConnectionNumber(display_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readServer(); });
  }

  void readServer() {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type != damageBase_ + XDamageNotify) continue;
      // What reaches the screen soon after a whole paint is that paint;
      // the server's own clearing before it, or a small drawing long after
      // (a blinking cursor), is not.
      const auto now = Clock::now();
      trace("on the screen", now);
      if (paints_ == 0 || now - painted_ > 100ms) continue;
      shown_ = now;
    }
  }

  QWidget *top_;
  QEventLoop *loop_ = nullptr;
  bool handling_ = false, wholePaint_ = false;
  Display *display_ = nullptr;
  int damageBase_ = 0;
  std::unique_ptr<QSocketNotifier> notifier_;
  Clock::time_point mark_ = Clock::now(), painted_ = mark_, shown_ = mark_;
  int paints_ = 0;
};

// Window sizes the desktop gives, in pixels, one after the other.
constexpr struct {
  int width, height;
} kSizes[] = {{1920, 1080}, {2560, 1440}, {3840, 2160}, {1366, 768}, {1100, 1400}, {800, 600}};
constexpr std::size_t kSizeCount = std::size(kSizes);

struct Resize {
  QSize got;
  double drawnMs = 0, shownMs = 0; // the shown time on X only
  int paints = 0;
};

Resize resultOf(const DrawWatch &watch, QWidget *top) {
  return {top->size(), watch.paintedMs(), watch.shownMs(), watch.paints()};
}

constexpr int kRounds = 100000;

// Rows enough for the plain window's list.
class ManyRows : public QAbstractTableModel {
public:
  int rowCount(const QModelIndex & = {}) const override { return kRounds; }
  int columnCount(const QModelIndex & = {}) const override { return 3; }
  QVariant data(const QModelIndex &index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return QString("Round %1 column %2").arg(index.row()).arg(index.column());
  }
};

// A plain Qt window of the same kind (a menu bar, tabs over the client area,
// a list of as many rows), opened maximized and resized the same way: what
// Qt and the X server take for a window of each size, the floor under the
// main window's figures.
std::vector<Resize> measurePlainWindow() {
  QMainWindow window;
  for (const char *menu : {"&File", "&Edit", "&Reports", "&Help"})
    window.menuBar()->addMenu(menu)->addAction("Item");
  auto *tabs = new QTabWidget;
  auto *list = new QTableView;
  ManyRows rows;
  list->setModel(&rows);
  tabs->addTab(list, "ALL");
  tabs->addTab(new QWidget, "Pine Valley");
  window.setCentralWidget(tabs);
  window.showMaximized(); // as the main window opens
  DrawWatch watch(&window);
  watch.mark();
  while (!watch.settle()) {
  }
  std::vector<Resize> out;
  for (const auto &size : kSizes) {
    watch.mark();
    window.resize(size.width, size.height);
    while (!watch.settle()) {
    }
    out.push_back(resultOf(watch, &window));
  }
  return out;
}

// The main window's resizes, each until drawn.
std::vector<Resize> measureMainWindow() {
  bench::writeSampleRounds("Rounds.RLG", kRounds);
  writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile",
                     (std::filesystem::current_path() / "Rounds.RLG").string());
  ui::TestDriver driver(600);
  ui::Script &script = bench::mainWindowScript(driver);
  std::unique_ptr<DrawWatch> watch;
  std::vector<Resize> out;
  script.then([&watch](ui::Driven &w) {
    watch = std::make_unique<DrawWatch>(w.window().widget());
    watch->mark();
    watch->settle(); // the start-up's drawings
  });
  for (const auto &size : kSizes) {
    script.then([&watch, size](ui::Driven &w) {
      watch->mark();
      w.resizeWindow(size.width, size.height);
    });
    // A window manager may answer a request with more than one change.
    for (int change = 0; change < 4; ++change)
      script.then([&watch](ui::Driven &) { watch->settle(); });
    script.then([&](ui::Driven &w) { out.push_back(resultOf(*watch, w.window().widget())); });
  }
  script.then([&watch](ui::Driven &w) {
    watch.reset();
    w.press(mainwin::ITEM_EXIT);
  });
  bench::runProgram(driver);
  return out;
}

// The resizes on the platform Qt was started on, the main window's and the
// plain window's in turn; false when one of the main window's missed the
// target or was not drawn at the size asked for.
bool measureAll(const char *run) {
  const bench::SampleFolder folder("rl-resize-bench");
  const std::vector<Resize> main = measureMainWindow();
  const std::vector<Resize> plain = measurePlainWindow();
  const bool onX = QGuiApplication::platformName() == "xcb";
  std::printf("%s\n%12s %10s %8s %14s %18s\n", run, "window", "drawn ms", "paints",
              onX ? "on screen ms" : "", "plain Qt window ms");
  bool ok = main.size() == kSizeCount;
  for (std::size_t i = 0; i < main.size() && i < plain.size(); ++i) {
    const Resize &m = main[i], &p = plain[i];
    const double ms = onX ? std::max(m.drawnMs, m.shownMs) : m.drawnMs;
    const double plainMs = onX ? std::max(p.drawnMs, p.shownMs) : p.drawnMs;
    const bool drawn = m.paints > 0 && m.got == QSize(kSizes[i].width, kSizes[i].height);
    std::printf("%5d x %-5d %10.1f %8d", m.got.width(), m.got.height(), m.drawnMs, m.paints);
    if (onX)
      std::printf(" %14.1f", m.shownMs);
    else
      std::printf(" %14s", "");
    std::printf(" %18.1f%s\n", plainMs, drawn ? "" : "  (not drawn at the size asked for)");
    ok = ok && drawn && ms < 50;
  }
  std::fflush(stdout);
  return ok;
}

} // namespace

int main(int argc, char **argv) {
  // Room for the largest window with a frame round it.
  return bench::measuringMain(argc, argv, measureAll, "3840x2400x24", "target met",
                              "a resize took 50 ms or more");
}
