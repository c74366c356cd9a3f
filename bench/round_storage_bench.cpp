// The round commands on player files of 1,000, 10,000 and 100,000 realistic
// rounds over 100 courses, offscreen, as the test driver does them: opening
// the Add Round window (from "Okay" in the course choice until the card
// waits for input), saving a new round (from Save until the main window
// waits again: the file transaction, list upkeep and re-sort, course tabs,
// overall totals and the shown round), saving an edited round, and deleting
// the shown round (from the confirmation's OK), each three times, the
// fastest counting. Targets: opening the card under 100 ms with 10,000
// rounds; each save and the deletion under 20 ms with 10,000 rounds and
// under 30 ms with 100,000. Exits non-zero when a target is missed.
#include "bench/main_window_run.h"
#include "bench/round_samples.h"
#include "courses/delete_warnings.h"
#include "mainwindow/main_controls.h"
#include "platform/profile.h"
#include "rounds/choose_course.h"
#include "rounds/round_card.h"

#include <QApplication>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace rl;
namespace c = mainwin;
namespace fs = std::filesystem;
using bench::Clock;
using bench::millisecondsSince;
using roundcard::holeControl;
using CardRow = roundcard::Row;

struct Timings {
  double openCard = 0, saveNew = 0, saveEdit = 0, deletion = 0;
};

// The card's first strokes, typed so the round is a real one.
void typeFrontNine(ui::Driven &w) {
  for (int h = 1; h <= 9; ++h)
    w.type(holeControl(CardRow::Strokes, h), "4");
}

Timings measure(int rounds) {
  const std::string file = "Rounds" + std::to_string(rounds) + ".RLG";
  bench::writeSampleRounds(file, rounds);
  writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile",
                     (fs::current_path() / file).string());

  // Each action runs kPasses times; the fastest counts, as the machine's
  // other work only ever adds time.
  constexpr int kPasses = 3;
  Timings t{1e9, 1e9, 1e9, 1e9};
  const auto keep = [](double &best, Clock::time_point since) {
    best = std::min(best, millisecondsSince(since));
  };
  Clock::time_point mark;
  ui::TestDriver driver(600);
  ui::Script &main = bench::mainWindowScript(driver);
  for (int pass = 0; pass < kPasses; ++pass) {
    driver.when("Choose Golf Course").then([&](ui::Driven &w) {
      mark = Clock::now();
      w.press(choosecourse::OKAY);
    });
    driver.when("Add Round")
        .then([&](ui::Driven &w) {
          keep(t.openCard, mark);
          typeFrontNine(w);
        })
        .then([&](ui::Driven &w) {
          mark = Clock::now();
          w.press(roundcard::ROUNDSAVE);
        });
    driver.when("Edit Round").type(holeControl(CardRow::Strokes, 1), "5").then([&](ui::Driven &w) {
      mark = Clock::now();
      w.press(roundcard::ROUNDSAVE);
    });
    driver.when("Delete Check").then([&](ui::Driven &w) {
      mark = Clock::now();
      w.press(deletecheck::OKBUTTON);
    });
    main.press(c::NEW)
        .then([&](ui::Driven &w) {
          keep(t.saveNew, mark);
          w.press(c::EDITROUND);
        })
        .then([&](ui::Driven &w) {
          keep(t.saveEdit, mark);
          w.press(c::DELETE);
        })
        .then([&](ui::Driven &) { keep(t.deletion, mark); });
  }
  main.press(c::ITEM_EXIT);
  bench::runProgram(driver);
  return t;
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bench::SampleFolder folder("rl-round-storage-bench");

  bool ok = true;
  std::printf("%8s %14s %12s %12s %12s\n", "rounds", "open card ms", "new ms", "edit ms",
              "delete ms");
  // Sizes may be named on the command line (for a profile of one size).
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i)
    sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1000, 10000, 100000};
  for (const int rounds : sizes) {
    const Timings t = measure(rounds);
    std::printf("%8d %14.1f %12.1f %12.1f %12.1f\n", rounds, t.openCard, t.saveNew, t.saveEdit,
                t.deletion);
    const double limit = rounds <= 10000 ? 20 : 30;
    if ((rounds <= 10000 && t.openCard >= 100) || t.saveNew >= limit || t.saveEdit >= limit ||
        t.deletion >= limit)
      ok = false;
  }
  std::puts(ok ? "all targets met" : "a target was missed");
  return ok ? 0 : 1;
}
