#pragma once
// The commands the main window dispatches. Those defined with the main
// window (the notices for empty lists, the help and web items, About, the
// statistics reset) work as they are; the others are carried out by the
// parts of the program named beside them, which define them where they
// live. main_commands_pending.cpp holds, until then, the entries not yet
// written: each of them does nothing.
#include "mainwindow/main_window.h"

namespace rl {

// --- start-up and player files
// Start-up after the window opened: the remembered or first player file, the
// course and round lists, the splash and the first-time notice.
void STARTUP(MainWindow &m);
// Start-up's choice of the player file: the settings entry, "Example.rlg",
// or a new "Player1.RLG" (sets NEWFILE).
void CHOOSEPLAYERFILE(MainWindow &m);
void OPENCOURSE(MainWindow &m);      // course list load
void OPENROUNDLEDGER(MainWindow &m); // player file load: lists, tabs, totals
void NEWPLAYERFILE(MainWindow &m);
void OPENPLAYERFILE(MainWindow &m);
void SAVEPLAYERFILEAS(MainWindow &m);
void CLOSEFILES(MainWindow &m); // shut-down: the player file and the course file

// --- tabs, list and shown round
void TABCHANGE(MainWindow &m);       // the sheet reports a new selected tab
void LISTSELECTION(MainWindow &m);   // the player selected another round
void LISTORDERCHANGE(MainWindow &m); // "List By:" changed LISTBYSCORE
void DISPLAYSELECTION(MainWindow &m);

// --- rounds (the notices for empty lists come first, in the dispatch)
void NEWROUNDCOMMAND(MainWindow &m);    // pending record, course choice, Add Round, save
void EDITROUNDCOMMAND(MainWindow &m);   // Edit Round window on the shown round, save
void DELETEROUNDCOMMAND(MainWindow &m); // confirmation, then the deletion
void SAVERECORD(MainWindow &m);

// --- photos: GRAPHICNUMBER names the slot
void VIEWGRAPHIC(MainWindow &m);
void PICKGRAPHIC(MainWindow &m); // new picture for the slot; saves the round when picked

// --- statistics
void TOTALS(MainWindow &m);     // the overall pass for the selected tab
void ZEROTOTALS(MainWindow &m); // every overall figure to its reset value
void TOTALSWINDOW(MainWindow &m);
// TOTALS, or ZEROTOTALS when the player file has no rounds.
void RECOMPUTETOTALS(MainWindow &m);

// --- courses and reports
void COURSE2(MainWindow &m); // the course window
void COURSEREPORT(MainWindow &m);
void DATEREPORT(MainWindow &m);
void SCOREREPORT(MainWindow &m);
void ROUNDREPORT(MainWindow &m);
void TOTALSREPORT(MainWindow &m);
void COURSELISTREPORT(MainWindow &m);
void COURSEONLYREPORT(MainWindow &m);
void CHOOSEPRINTCOURSE(MainWindow &m); // score-card course choice; sets PRINTED

} // namespace rl
