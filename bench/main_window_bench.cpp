// The main window on player files of 1,000 to 100,000 realistic
// rounds over 100 courses, offscreen: start-up until the window waits for
// input (window, layout, both loads with their purge and re-linking, course
// tabs, overall totals, the shown round), then the player's actions as the
// test driver does them: a change of course tab, a change of list order, a
// change of the selected round. Each action is timed until the window waits
// for input again. A last run starts on 10,000 rounds that all have to be
// re-linked and written back. Each runs offscreen and on a private X server
// (Xvfb) both without and with a window manager. Targets: start-up with
// 10,000 rounds under 100 ms and with 100,000 under 300 ms, with or without
// a manager; with 100,000 a change of order under 50 ms and of tab under
// 20 ms; every action with up to 10,000 under 100 ms. Exits non-zero when a
// target is missed.
#include "bench/main_window_run.h"
#include "bench/measuring_main.h"
#include "bench/round_samples.h"
#include "mainwindow/main_controls.h"
#include "platform/profile.h"
#include "recordfile/table.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using namespace rl;
namespace c = mainwin;
namespace fs = std::filesystem;
using bench::Clock;
using bench::millisecondsSince;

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
  bench::mainWindowScript(driver)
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
  mark = Clock::now();
  bench::runProgram(driver);
  return t;
}

// Runs the measurements on the platform Qt was started on and prints a row
// per run.
bool measureAll(const char *platform) {
  const bench::SampleFolder folder("rl-main-bench");

  bool ok = true;
  std::printf("%-22s %8s %12s %12s %14s %12s\n", platform, "rounds", "start-up ms", "tab ms",
              "order ms", "select ms");
  const struct {
    int rounds;
    bool stale;
  } runs[] = {{1000, false}, {10000, false}, {30000, false}, {100000, false}, {10000, true}};
  for (const auto &[rounds, stale] : runs) {
    const Timings t = measure(rounds, stale);
    std::printf("%-22s %8d %12.1f %12.1f %14.1f %12.1f%s\n", "", rounds, t.startUp, t.tabChange,
                t.orderChange, t.selectionChange, stale ? "  (every round re-linked)" : "");
    std::fflush(stdout);
    if (t.rows != static_cast<std::size_t>(rounds)) {
      std::printf("  listed %zu rounds, expected %d\n", t.rows, rounds);
      ok = false;
    }
    if (rounds == 10000 && !stale && t.startUp >= 100) ok = false;
    if (rounds == 100000 && (t.startUp >= 300 || t.orderChange >= 50 || t.tabChange >= 20))
      ok = false;
    if (rounds <= 10000 && (t.tabChange >= 100 || t.orderChange >= 100 || t.selectionChange >= 100))
      ok = false;
  }
  return ok;
}

} // namespace

// The X runs are left out, with a note, when Xvfb is not installed.
int main(int argc, char **argv) {
  return bench::measuringMain(argc, argv, measureAll, "1366x768x24", "all targets met",
                              "a target was missed");
}
