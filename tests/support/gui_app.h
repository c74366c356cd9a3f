#pragma once
// The one application object a test program's windows need, made by the
// first test that asks for it and never destroyed: Qt's own statics may be
// gone by the time a static one would be.
#include <QApplication>

#include <string>

namespace rl::test {

inline void ensureGuiApp() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "roundledger_tests";
  static char *argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

// The same on a 1280 by 800 offscreen screen, for a program whose windows
// adapt to the screen (the main window).
inline void ensureWideScreenApp() {
  if (QCoreApplication::instance()) return;
  static const std::string platform =
      std::string("offscreen:configfile=") + ROUNDLEDGER_TEST_DATA + "/offscreen-1280x800.json";
  qputenv("QT_QPA_PLATFORM", platform.c_str());
  ensureGuiApp();
}

} // namespace rl::test
