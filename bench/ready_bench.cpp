// Start-up until the golfer sees the ledger ("ready"): the time from the
// launch of a process until the main window is first drawn after the player
// file's rounds and figures are loaded, watched from outside through the X
// DAMAGE extension on a private Xvfb, without and then with a window manager
// (openbox). Beside it, in the same run, a minimal Qt program that maps a
// maximized window with a menu, tabs and a list. The runs alternate, five of
// each; the medians count. Targets: with 10,000 rounds under twice the
// minimal window, with 100,000 under 300 ms. Exits non-zero when a target is
// missed.
//
// The main window is mapped before the load, and its first drawings show an
// empty list: a child reports the end of the load as the moment the splash,
// which start-up shows right after it, is shown, and the window its drawings
// are looked for in. READY_RUNS=n sets the number of runs of each;
// READY_TRACE=1 prints each run's drawings and the end of its load.
#include "bench/round_samples.h"
#include "bench/x_server.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace rl;
using Clock = std::chrono::steady_clock;

// What a child tells the bench: when the drawings that count begin, and in
// which window (its X id).
struct Report {
  std::int64_t fromNanoseconds = 0; // steady clock, shared by the processes
  std::uint64_t window = 0;
};

std::int64_t nanosecondsNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

void tell(int fd, const Report &report) {
  if (::write(fd, &report, sizeof report) != sizeof report) std::_Exit(3);
  ::close(fd);
}

// The minimal window: every drawing of it counts.
int runMinimal(int argc, char **argv, int fd) {
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char *menu : {"&File", "&Edit", "&Reports", "&Help"})
    window.menuBar()->addMenu(menu)->addAction("Item");
  auto *tabs = new QTabWidget;
  auto *list = new QListWidget;
  for (int i = 0; i < 40; ++i)
    list->addItem(QString("Round %1").arg(i));
  tabs->addTab(list, "ALL");
  tabs->addTab(new QWidget, "Pine Valley");
  window.setCentralWidget(tabs);
  window.showMaximized();
  tell(fd, Report{0, window.winId()});
  return app.exec();
}

// Notes the first window shown (the main window, mapped before the load) and
// reports when the second (the splash, shown once the load is done) is shown.
class LoadWatch : public QObject {
public:
  explicit LoadWatch(int fd) : fd_(fd) {}
  bool eventFilter(QObject *object, QEvent *event) override {
    if (event->type() != QEvent::Show || !object->isWidgetType()) return false;
    auto *widget = static_cast<QWidget *>(object);
    if (!widget->isWindow()) return false;
    if (!main_) {
      main_ = widget;
    } else if (widget != main_ && fd_ >= 0) {
      tell(fd_, Report{nanosecondsNow(), main_->winId()});
      fd_ = -1;
    }
    return false;
  }

private:
  int fd_;
  QWidget *main_ = nullptr;
};

int runProgram(int argc, char **argv, int fd, const std::string &file) {
  QApplication app(argc, argv);
  LoadWatch watch(fd);
  app.installEventFilter(&watch);
  ProgramState state;
  Statistics figures;
  DISPLAYROUNDLEDGER(state, figures, file);
  return 0;
}

int damageEventBase = 0;

int ignoreErrors(Display *, XErrorEvent *) {
  return 0; // a window gone before its damage was watched
}

// Launches the child and waits for the first drawing that counts; its time
// since the launch in milliseconds, nothing when none came within 20 s.
std::optional<double> measureOnce(Display *display, const char *self,
                                  const std::vector<std::string> &mode) {
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  std::vector<std::string> args{self};
  args.insert(args.end(), mode.begin(), mode.end());
  args.push_back(std::to_string(fds[1]));
  const std::int64_t launched = nanosecondsNow();
  const pid_t child = bench::spawn(args);
  ::close(fds[1]);

  std::vector<std::pair<std::uint64_t, std::int64_t>> drawings; // window, time
  std::vector<std::uint64_t> created; // this child's windows: ids of gone clients come again
  std::optional<Report> report;
  std::optional<double> ready;
  const std::int64_t deadline = launched + 20'000'000'000;
  while (!ready && nanosecondsNow() < deadline) {
    pollfd watched[2] = {{ConnectionNumber(display), POLLIN, 0}, {fds[0], POLLIN, 0}};
    ::poll(watched, report ? 1 : 2, 20);
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      const std::int64_t now = nanosecondsNow();
      if (event.type == CreateNotify) {
        XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
        created.push_back(event.xcreatewindow.window);
      } else if (event.type == damageEventBase + XDamageNotify) {
        const std::uint64_t window = reinterpret_cast<XDamageNotifyEvent &>(event).drawable;
        if (std::find(created.begin(), created.end(), window) != created.end())
          drawings.emplace_back(window, now);
      }
    }
    if (!report && (watched[1].revents & POLLIN)) {
      Report r;
      if (::read(fds[0], &r, sizeof r) == sizeof r) report = r;
    }
    if (!report) continue;
    for (const auto &[window, time] : drawings)
      if (window == report->window && time >= report->fromNanoseconds) {
        ready = static_cast<double>(time - launched) / 1e6;
        break;
      }
  }
  ::close(fds[0]);
  if (std::getenv("READY_TRACE") && report) {
    std::fprintf(stderr, "load done at %.1f\n", (report->fromNanoseconds - launched) / 1e6);
    for (const auto &[window, time] : drawings)
      std::fprintf(stderr, "  %s %.1f\n", window == report->window ? "main" : "other",
                   (time - launched) / 1e6);
  }
  bench::stop(child);
  // What the gone child's windows still report is left behind.
  XSync(display, True);
  return ready;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The alternating runs on one display; false when a target is missed.
bool measureAll(Display *display, const char *self, const char *setting) {
  const std::size_t runs = std::getenv("READY_RUNS") ? std::atoi(std::getenv("READY_RUNS")) : 5;
  const struct {
    const char *name;
    std::vector<std::string> mode;
  } subjects[] = {{"minimal Qt window", {"--minimal"}},
                  {"10,000 rounds", {"--program", "Rounds10000.RLG"}},
                  {"100,000 rounds", {"--program", "Rounds100000.RLG"}}};
  std::vector<double> times[3];
  for (std::size_t run = 0; run < runs; ++run)
    for (int s = 0; s < 3; ++s)
      if (const auto t = measureOnce(display, self, subjects[s].mode)) times[s].push_back(*t);
  bool ok = true;
  std::printf("%s\n", setting);
  for (int s = 0; s < 3; ++s) {
    std::printf("  %-20s ready %7.1f ms (median of %zu;", subjects[s].name, median(times[s]),
                times[s].size());
    for (const double t : times[s])
      std::printf(" %.0f", t);
    std::printf(")\n");
    if (times[s].size() != runs) ok = false;
  }
  const double minimal = median(times[0]);
  std::printf("  10,000 rounds: %.2f x the minimal window (target under 2)\n",
              median(times[1]) / minimal);
  if (median(times[1]) >= 2 * minimal || median(times[2]) >= 300) ok = false;
  std::fflush(stdout);
  return ok;
}

} // namespace

int main(int argc, char **argv) {
  if (argc == 3 && std::string(argv[1]) == "--minimal")
    return runMinimal(argc, argv, std::atoi(argv[2]));
  if (argc == 4 && std::string(argv[1]) == "--program")
    return runProgram(argc, argv, std::atoi(argv[3]), argv[2]);

  // The runs start this program again from the sample folder, where a
  // relative argv[0] would name nothing.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const bench::SampleFolder folder("rl-ready-bench");
  for (const int rounds : {10000, 100000})
    bench::writeSampleRounds("Rounds" + std::to_string(rounds) + ".RLG", rounds);
  pid_t server = 0;
  const std::string name = bench::startXServer(server);
  if (name.empty()) {
    std::puts("Xvfb not available: nothing measured");
    return 1;
  }
  ::setenv("DISPLAY", name.c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  Display *display = XOpenDisplay(name.c_str());
  int errorBase = 0;
  if (!display || !XDamageQueryExtension(display, &damageEventBase, &errorBase)) {
    std::puts("no DAMAGE extension on the X server: nothing measured");
    bench::stop(server);
    return 1;
  }
  XSetErrorHandler(ignoreErrors);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  bool ok = measureAll(display, self.c_str(), "X, no window manager");
  const pid_t manager = bench::spawn({"openbox"});
  std::this_thread::sleep_for(std::chrono::seconds(1)); // until openbox manages the screen
  ok = measureAll(display, self.c_str(), "X with openbox") && ok;
  bench::stop(manager);
  XCloseDisplay(display);
  bench::stop(server);
  std::puts(ok ? "all targets met" : "a target was missed");
  return ok ? 0 : 1;
}
