// Program entry: the application runtime, then the main window, which runs
// start-up and its event loop until the player exits.
#include "mainwindow/main_window.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  rl::ProgramState state;
  rl::Statistics figures;
  rl::DISPLAYROUNDLEDGER(state, figures);
  return 0;
}
