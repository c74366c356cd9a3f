// Main-window commands whose parts of the program are not written yet. Each
// entry does nothing; the part that carries a command out defines it where
// it lives and removes its entry here.
#include "mainwindow/main_commands.h"

namespace rl {

// Round storage.
void NEWROUNDCOMMAND(MainWindow &) {}
void EDITROUNDCOMMAND(MainWindow &) {}
void DELETEROUNDCOMMAND(MainWindow &) {}
void SAVERECORD(MainWindow &) {}

// Photos.
void VIEWGRAPHIC(MainWindow &) {}
void PICKGRAPHIC(MainWindow &) {}

// The course window and the reports.
void COURSE2(MainWindow &) {}
void COURSEREPORT(MainWindow &) {}
void DATEREPORT(MainWindow &) {}
void SCOREREPORT(MainWindow &) {}
void ROUNDREPORT(MainWindow &) {}
void TOTALSREPORT(MainWindow &) {}
void COURSELISTREPORT(MainWindow &) {}
void COURSEONLYREPORT(MainWindow &) {}
void CHOOSEPRINTCOURSE(MainWindow &) {}

} // namespace rl
