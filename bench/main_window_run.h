#pragma once
// What the benchmarks that drive the main window share: a millisecond clock
// and the program run under the test driver, its splash closed at once.
#include "mainwindow/main_layout.h"
#include "mainwindow/main_window.h"
#include "platform/ui/test_driver.h"

#include <chrono>
#include <stdexcept>

namespace rl::bench {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The main window's script, the splash's closing before it.
inline ui::Script &mainWindowScript(ui::TestDriver &driver) {
  driver.when("Roundledger").then([](ui::Driven &w) { w.window().post(ui::EventKind::Timer, 0); });
  return driver.when(mainWindowTitle(""));
}

// Runs the program until its scripts have closed it; throws when a step or
// an answer was left unused (the benchmark's figures would mean nothing).
inline void runProgram(const ui::TestDriver &driver) {
  ProgramState state;
  Statistics figures;
  DISPLAYROUNDLEDGER(state, figures);
  if (!driver.finished()) throw std::runtime_error(driver.unfinished());
}

} // namespace rl::bench
