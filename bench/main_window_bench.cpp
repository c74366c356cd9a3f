// The main window on player files of 1,000, 10,000 and 30,000 realistic
// rounds over 100 courses, offscreen: start-up until the window waits for
// input (window, layout, both loads with their purge and re-linking, course
// tabs, overall totals, the shown round), then the player's actions as the
// test driver does them: a change of course tab, a change of list order, a
// change of the selected round. Each action is timed until the window waits
// for input again. A last run starts on 10,000 rounds that all have to be
// re-linked and written back. Targets: start-up with 10,000 rounds under
// 1 s; every action under 100 ms. Exits non-zero when a target is missed.
#include "bench/round_samples.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_window.h"
#include "platform/profile.h"
#include "platform/ui/test_driver.h"
#include "recordfile/table.h"

#include <QApplication>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace rl;
namespace c = mainwin;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Timings {
  double startUp = 0, tabChange = 0, orderChange = 0, selectionChange = 0;
  std::size_t rows = 0;
};

Timings measure(int rounds, bool stale) {
  const std::string file = "Rounds" + std::to_string(rounds) + (stale ? "-stale" : "") + ".RLG";
  bench::writeSampleRounds(file, rounds, stale);
  writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile",
                     (fs::current_path() / file).string());

  Timings t;
  Clock::time_point mark;
  ui::TestDriver driver(600);
  driver.when("Roundledger").then([](ui::Driven &w) { w.window().post(ui::EventKind::Timer, 0); });
  driver.when(mainWindowTitle(""))
      .then([&](ui::Driven &w) {
        t.startUp = millisecondsSince(mark);
        t.rows = w.rowCount(c::GOLFLIST);
        mark = Clock::now();
        w.chooseTab(c::SHEET, 2);
      })
      .then([&](ui::Driven &w) {
        t.tabChange = millisecondsSince(mark);
        w.chooseTab(c::SHEET, 1);
      })
      .then([&](ui::Driven &w) {
        mark = Clock::now();
        w.press(c::LISTBY_SCORE);
      })
      .then([&](ui::Driven &w) {
        t.orderChange = millisecondsSince(mark);
        mark = Clock::now();
        w.chooseRow(c::GOLFLIST, 7);
      })
      .then([&](ui::Driven &w) {
        t.selectionChange = millisecondsSince(mark);
        w.press(c::ITEM_EXIT);
      });
  ProgramState state;
  Statistics figures;
  mark = Clock::now();
  DISPLAYROUNDLEDGER(state, figures);
  if (!driver.finished()) throw std::runtime_error(driver.unfinished());
  return t;
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bench::SampleFolder folder("rl-main-bench");

  bool ok = true;
  std::printf("%8s %12s %12s %14s %12s\n", "rounds", "start-up ms", "tab ms", "order ms",
              "select ms");
  const struct {
    int rounds;
    bool stale;
  } runs[] = {{1000, false}, {10000, false}, {30000, false}, {10000, true}};
  for (const auto &[rounds, stale] : runs) {
    const Timings t = measure(rounds, stale);
    std::printf("%8d %12.1f %12.1f %14.1f %12.1f%s\n", rounds, t.startUp, t.tabChange,
                t.orderChange, t.selectionChange, stale ? "  (every round re-linked)" : "");
    if (t.rows != static_cast<std::size_t>(rounds)) {
      std::printf("  listed %zu rounds, expected %d\n", t.rows, rounds);
      ok = false;
    }
    if (rounds == 10000 && t.startUp >= 1000) ok = false;
    if (rounds <= 10000 && (t.tabChange >= 100 || t.orderChange >= 100 || t.selectionChange >= 100))
      ok = false;
  }
  std::puts(ok ? "all targets met" : "a target was missed");
  return ok ? 0 : 1;
}
