// The main window laying itself out again when the desktop resizes it, on a
// player file of 100,000 rounds, offscreen: each resize is timed from the
// new size until the window waits for input again. Target: under 50 ms.
// Exits non-zero when it is missed.
#include "bench/main_window_run.h"
#include "bench/round_samples.h"
#include "mainwindow/main_controls.h"
#include "platform/profile.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace rl;
using bench::Clock;
using bench::millisecondsSince;

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bench::SampleFolder folder("rl-resize-bench");
  constexpr int kRounds = 100000;
  bench::writeSampleRounds("Rounds.RLG", kRounds);
  writeProfileString("Roundledger.INI", "CurrentFile", "RoundledgerFile",
                     (std::filesystem::current_path() / "Rounds.RLG").string());

  // Window sizes the desktop gives, in pixels, one after the other.
  const struct {
    int width, height;
  } sizes[] = {{1920, 1080}, {2560, 1440}, {3840, 2160}, {1366, 768}, {1100, 1400}, {800, 600}};
  bool ok = true;
  ui::TestDriver driver(600);
  ui::Script &script = bench::mainWindowScript(driver);
  Clock::time_point mark;
  std::printf("%12s %12s\n", "window", "re-lay ms");
  for (const auto &size : sizes) {
    script.then([&mark, size](ui::Driven &w) {
      mark = Clock::now();
      w.resizeWindow(size.width, size.height);
    });
    script.then([&mark, &ok, size](ui::Driven &) {
      const double ms = millisecondsSince(mark);
      std::printf("%5d x %-5d %12.1f\n", size.width, size.height, ms);
      ok = ok && ms < 50;
    });
  }
  script.then([](ui::Driven &w) { w.press(mainwin::ITEM_EXIT); });
  bench::runProgram(driver);
  std::puts(ok ? "target met" : "a resize took 50 ms or more");
  return ok ? 0 : 1;
}
