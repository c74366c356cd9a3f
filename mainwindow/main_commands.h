#pragma once
// The commands the main window dispatches (main_dispatch.cpp only routes an
// event to its command). Each family of commands has its own file in
// mainwindow/: player files, tabs and list, statistics, and
//   rounds   round_commands.cpp   (the round windows live in rounds/)
//   courses  course_commands.cpp  (the course window lives in courses/)
//   reports  report_commands.cpp  (the report runs live in reports/)
//   photos   photo_commands.cpp
// A command carries out the whole of what the player asked for: it checks
// what must be there, runs the window with the program state and the data
// files, reads the window's answer from the state's flags (SAVEROUND,
// RDELETE, PRINTED, CDELETE, RCNDELETE) and rebuilds what the window may
// have changed. A window never sees MainWindow. A command whose window is not
// written yet tells the player so (NOTAVAILABLE, messages/notices.h).
#include "mainwindow/main_window.h"

namespace rl {

// --- start-up and player files
// Start-up after the window opened: the remembered or first player file, the
// course and round lists, the splash and the first-time notice.
void STARTUP(MainWindow &m);
// Start-up's choice of the player file: the one given on the command line,
// the settings entry, "Example.rlg", or a new "Player1.RLG" (sets NEWFILE).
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

// --- rounds (round_commands.cpp)
void NEWROUNDCOMMAND(MainWindow &m);    // pending record, course choice, Add Round, save
void EDITROUNDCOMMAND(MainWindow &m);   // Edit Round window on the shown round, save
void DELETEROUNDCOMMAND(MainWindow &m); // confirmation, then the deletion
void SAVERECORD(MainWindow &m);         // the shown round replaced by the record buffer

// --- photos (photo_commands.cpp): the slot is 1 to 3
// "Display Graphic" on the slot; the menu items save the round afterwards.
void VIEWPHOTOCOMMAND(MainWindow &m, int slot, bool saveAfter);
void PICKPHOTOCOMMAND(MainWindow &m, int slot); // new picture for the slot, then save

// --- statistics
void TOTALS(MainWindow &m);     // the overall pass for the selected tab
void ZEROTOTALS(MainWindow &m); // every overall figure to its reset value
void TOTALSWINDOW(MainWindow &m);
// TOTALS, or ZEROTOTALS when the player file has no rounds.
void RECOMPUTETOTALS(MainWindow &m);

// --- courses (course_commands.cpp)
void COURSECOMMAND(MainWindow &m); // the course window, then the figures again

// --- reports (report_commands.cpp): each reloads the files its run closed
void COURSEREPORTCOMMAND(MainWindow &m);
void DATEREPORTCOMMAND(MainWindow &m);
void SCOREREPORTCOMMAND(MainWindow &m);
void ROUNDREPORTCOMMAND(MainWindow &m);
void TOTALSREPORTCOMMAND(MainWindow &m);
void COURSELISTREPORTCOMMAND(MainWindow &m);
void COURSEONLYREPORTCOMMAND(MainWindow &m);
void SCORECARDCOMMAND(MainWindow &m); // the score-card course choice

} // namespace rl
