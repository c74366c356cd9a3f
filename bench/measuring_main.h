#pragma once
// The main of a window benchmark that measures in child processes: run with
// "--measure PLATFORM" it is the child and measures on the platform Qt was
// started on; otherwise it starts itself offscreen, then on a private Xvfb
// without and with openbox (arguments offscreen, x, x-wm choose some).
#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/x_server.h"

namespace rl::bench {

template <class Measure>
int measuringMain(int argc, char **argv, Measure measureAll, const char *screen, const char *met,
                  const char *missed) {
  if (argc == 3 && std::string(argv[1]) == "--measure") {
    QApplication app(argc, argv);
    return measureAll(argv[2]) ? 0 : 1;
  }
  // The program's own path, so that a child started from another folder finds it.
  const bool ok = runOffscreenAndOnX(std::filesystem::read_symlink("/proc/self/exe").string(),
                                     {argv + 1, argv + argc}, screen);
  std::puts(ok ? met : missed);
  return ok ? 0 : 1;
}

} // namespace rl::bench
