#pragma once
// The course tabs of the main window's sheet and the round list of the
// selected tab. Tab "ALL" (control 32) is never removed; course tab i is
// control 32 + i and shows COURSEQUEUE entry i, so the tabs after "ALL" are
// in course-name order (character-code order: upper case first).
#include "mainwindow/main_commands.h"
#include "mainwindow/main_steps.h"

namespace rl {

// Rebuilds TABQUEUE from the ALLQUEUE entries whose course equals
// CURRENTTEXT, in ALLQUEUE order. When none does, selects "ALL" and posts a
// tab change to the sheet, so the list falls back to all rounds.
void BUILDTABQUEUE(MainWindow &m);

// Makes sure the round in the record buffer has a tab: a course name not yet
// in COURSEQUEUE joins it in name order and a tab is appended; the captions
// are then renamed so each tab again shows the entry of its position.
void INSERTCOURSE(MainWindow &m);

// Adds the course name of the round in the record buffer to COURSEQUEUE in
// name order unless it is blank or there already (exact text); true when it
// was added.
bool addCourseName(ProgramState &s);

// Sets the caption of every course tab 32 + i to COURSEQUEUE entry i.
void RENAMECOURSES(MainWindow &m);

// Removes the selected course tab's entry from COURSEQUEUE and the last tab,
// then renames the rest.
void DELETECOURSE(MainWindow &m);
// Removes COURSEQUEUE entry `position` (1-based) and the last tab, then
// renames the rest.
void removeCourseTab(MainWindow &m, std::size_t position);

// Destroys every course tab and empties COURSEQUEUE; "ALL" is selected.
void REMOVECOURSETABS(MainWindow &m);
// Creates one tab per COURSEQUEUE entry after "ALL".
void CREATECOURSETABS(MainWindow &m);

// Selects the tab with this caption, when there is one, and shows its
// rounds and figures as the player's tab change does; false when no tab has
// it ("ALL" stays selected).
bool SELECTTABCAPTIONED(MainWindow &m, std::string_view caption);

// The round list shows ALLQUEUE under "ALL" or TABQUEUE for CURRENTTEXT.
void SHOWALLROUNDS(MainWindow &m);
void SHOWTABROUNDS(MainWindow &m);
// The rounds of the tab with this caption: all of them under "ALL";
// otherwise CURRENTTEXT becomes the caption and TABQUEUE is rebuilt and shown.
void showRoundsOfTab(MainWindow &m, std::string_view caption);

} // namespace rl
