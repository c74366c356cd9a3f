#pragma once
// Fonts and pictures need one application object; the tests in this folder
// share the one made by the first test that asks for it.
#include <QGuiApplication>

namespace rl::test {

inline void ensureGuiApp() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "platform_report_tests";
  static char *argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

} // namespace rl::test
