#pragma once
// The commands the main window dispatches (main_dispatch.cpp's table says
// which control runs which, and what each needs and changes; the reports run
// from the table itself). Each family of commands has its own file in
// mainwindow/: player files, tabs and list, statistics, and
//   rounds   round_commands.cpp   (the round windows live in rounds/)
//   courses  course_commands.cpp  (the course window lives in courses/)
//   photos   photo_commands.cpp
// A command carries out the whole of what the player asked for: it checks
// what must be there, runs the window with the program state and the data
// files, reads the window's answer from the state's flags (SAVEROUND,
// RDELETE, PRINTED, CDELETE, RCNDELETE) and rebuilds what the window may
// have changed. A window never sees MainWindow.
#include "mainwindow/main_window.h"

namespace rl {

// --- start-up and player files
// Start-up after the window opened: the remembered or first player file, the
// course and round lists, the splash and the first-time notice.
void STARTUP(MainWindow &m);
// Start-up's choice of the player file: the one given on the command line,
// the settings entry, "Example.rlg", or a new "Player1.RLG" (sets NEWFILE).
void CHOOSEPLAYERFILE(MainWindow &m);
// Names the course file to use with the player file named by
// ROUNDLEDGERFILE (course_file_choice.cpp says how it is found, asking the
// golfer when it cannot be): true when it is another file than the one in
// use, which is then closed.
bool CHOOSECOURSEFILE(MainWindow &m);
// The course list load: opens the course file (creating it, with its
// placeholder, when it does not exist), purges the records marked deleted or
// without a name, and rebuilds CQUEUE and COURSENUMBER.
void OPENCOURSE(MainWindow &m);
// The player file load: reopens the file named by ROUNDLEDGERFILE, purges
// its superseded records, re-links every round to its course (writing back
// what changed), and rebuilds ALLQUEUE, COURSEQUEUE, the course tabs, the
// overall figures and the shown round. When the file cannot be opened it
// posts the "New Player File" command and leaves the lists as they were;
// only a successful open is remembered in the settings file, by its full
// name. Both loads run inside a transaction on their file.
void OPENROUNDLEDGER(MainWindow &m);
void NEWPLAYERFILE(MainWindow &m);
void OPENPLAYERFILE(MainWindow &m);
void SAVEPLAYERFILEAS(MainWindow &m);
void CLOSEFILES(MainWindow &m); // shut-down: the player file and the course file

// --- tabs, list and shown round
// The sheet reports a new selected tab: the list, CURRENTTEXT, the overall
// figures and the shown round follow it.
void TABCHANGE(MainWindow &m);
void LISTSELECTION(MainWindow &m); // the player selected another round
// "List By:" changed LISTBYSCORE: a pending round is taken back, ALLQUEUE is
// refilled from the file in the new order (purging records marked deleted
// and records with neither course nor score), the tab's list follows, and
// the shown round stays selected.
void LISTORDERCHANGE(MainWindow &m);
// Reads the selected round into the record buffer (CURRENTPOINTER, and
// CURRENTRECORD as read), the last course-list entry with its course name
// and tee into the course buffer, computes the round's figures and redraws
// the window. A course tab whose list has become empty is removed. With no
// rounds at all the round figures are zero. LISTSELECTION runs it when the
// player selects another entry of the list.
void DISPLAYSELECTION(MainWindow &m);

// --- rounds (round_commands.cpp)
void NEWROUNDCOMMAND(MainWindow &m);    // pending record, course choice, Add Round, save
void EDITROUNDCOMMAND(MainWindow &m);   // Edit Round window on the shown round, save
void DELETEROUNDCOMMAND(MainWindow &m); // confirmation, then the deletion
// The shown round replaced by the record buffer; the error of a save that
// did not happen (0 when saved).
int SAVERECORD(MainWindow &m);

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
// The kept sums of the overall figures follow a round's stored version
// replaced by another (gone or added null when there is none), so that the
// next TOTALS needs no pass.
void followRoundChange(MainWindow &m, const RoundRecord *gone, const RoundRecord *added);
// The Handicap Index window on the player file and the course file.
void HANDICAPINDEXCOMMAND(MainWindow &m);
// The Statistics window on the player file and the course file.
void STATISTICSCOMMAND(MainWindow &m);

// --- courses (course_commands.cpp)
void COURSECOMMAND(MainWindow &m); // the course window, then the figures again
// The window "Course Ratings" on the course list; it changes only the tees'
// ratings, so nothing shown needs to follow.
void RATINGSCOMMAND(MainWindow &m);

} // namespace rl
