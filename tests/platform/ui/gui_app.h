#pragma once
// Widgets and pixmaps need one application object; tests in this folder share
// the one made by the first test that asks for it.
#include <QApplication>

namespace rl::test {

inline void ensureGuiApp() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "platform_ui_tests";
  static char *argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

} // namespace rl::test
