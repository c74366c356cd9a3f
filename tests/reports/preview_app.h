#pragma once
// The application of the preview tests, on a 1280 by 800 offscreen screen,
// created by whichever test needs it first.
#include <QApplication>

#include <string>

namespace rl::test {

inline void ensurePreviewApp() {
  if (QCoreApplication::instance()) return;
  static const std::string platform =
      std::string("offscreen:configfile=") + ROUNDLEDGER_TEST_DATA + "/offscreen-1280x800.json";
  qputenv("QT_QPA_PLATFORM", platform.c_str());
  static int argc = 1;
  static char name[] = "reports_tests";
  static char *argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

} // namespace rl::test
