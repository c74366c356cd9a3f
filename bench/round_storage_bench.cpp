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
#include <ctime>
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

// The fastest run of an action: its wall time, and the processor time the
// program's thread took in it (on a machine busy with other work the wall
// time also holds the time the thread waited for a processor).
struct Best {
  double wall = 1e9, cpu = 1e9;
};
struct Timings {
  Best openCard, saveNew, saveEdit, deletion;
};

double threadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Where an action began.
struct Mark {
  Clock::time_point wall;
  double cpu = 0;
  void set() {
    wall = Clock::now();
    cpu = threadMilliseconds();
  }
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
  Timings t;
  const auto keep = [](Best &best, const Mark &since) {
    best.wall = std::min(best.wall, millisecondsSince(since.wall));
    best.cpu = std::min(best.cpu, threadMilliseconds() - since.cpu);
  };
  Mark mark;
  ui::TestDriver driver(600);
  ui::Script &main = bench::mainWindowScript(driver);
  for (int pass = 0; pass < kPasses; ++pass) {
    driver.when("Choose Golf Course").then([&](ui::Driven &w) {
      mark.set();
      w.press(choosecourse::OKAY);
    });
    driver.when("Add Round")
        .then([&](ui::Driven &w) {
          keep(t.openCard, mark);
          typeFrontNine(w);
        })
        .then([&](ui::Driven &w) {
          mark.set();
          w.press(roundcard::ROUNDSAVE);
        });
    driver.when("Edit Round").type(holeControl(CardRow::Strokes, 1), "5").then([&](ui::Driven &w) {
      mark.set();
      w.press(roundcard::ROUNDSAVE);
    });
    driver.when("Delete Check").then([&](ui::Driven &w) {
      mark.set();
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
  std::printf("fastest of 3, ms: wall time (processor time of the program's thread)\n");
  std::printf("%8s %16s %16s %16s %16s\n", "rounds", "open card", "new", "edit", "delete");
  // Sizes may be named on the command line (for a profile of one size).
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i)
    sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1000, 10000, 100000};
  const auto cell = [](const Best &b) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f (%.1f)", b.wall, b.cpu);
    return std::string(text);
  };
  for (const int rounds : sizes) {
    const Timings t = measure(rounds);
    std::printf("%8d %16s %16s %16s %16s\n", rounds, cell(t.openCard).c_str(),
                cell(t.saveNew).c_str(), cell(t.saveEdit).c_str(), cell(t.deletion).c_str());
    const double limit = rounds <= 10000 ? 20 : 30;
    if ((rounds <= 10000 && t.openCard.wall >= 100) || t.saveNew.wall >= limit ||
        t.saveEdit.wall >= limit || t.deletion.wall >= limit)
      ok = false;
  }
  std::puts(ok ? "all targets met" : "a target was missed");
  return ok ? 0 : 1;
}
