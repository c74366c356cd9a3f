// Main-window commands whose parts of the program are not written yet. Each
// entry does nothing; the part that carries a command out defines it where
// it lives and removes its entry here.
#include "mainwindow/main_commands.h"

namespace rl {

// Player files and the lists loaded from them.
void CHOOSEPLAYERFILE(MainWindow &) {}
void OPENCOURSE(MainWindow &) {}
void OPENROUNDLEDGER(MainWindow &) {}
void NEWPLAYERFILE(MainWindow &) {}
void OPENPLAYERFILE(MainWindow &) {}
void SAVEPLAYERFILEAS(MainWindow &) {}
void CLOSEFILES(MainWindow &) {}

// Course tabs and the round list.
void TABCHANGE(MainWindow &) {}
void LISTSELECTION(MainWindow &) {}
void LISTORDERCHANGE(MainWindow &) {}
void DISPLAYSELECTION(MainWindow &) {}

// Round storage.
void NEWROUNDCOMMAND(MainWindow &) {}
void EDITROUNDCOMMAND(MainWindow &) {}
void DELETEROUNDCOMMAND(MainWindow &) {}
void SAVERECORD(MainWindow &) {}

// Photos.
void VIEWGRAPHIC(MainWindow &) {}
void PICKGRAPHIC(MainWindow &) {}

// The overall pass over the player file and the Totals window.
void TOTALS(MainWindow &) {}
void TOTALSWINDOW(MainWindow &) {}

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
