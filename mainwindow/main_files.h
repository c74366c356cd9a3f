#pragma once
// The two record files the main window keeps open from start-up to exit,
// each bound to its record buffer in the program state, and the small steps
// the main window's routines share: which tab is selected, and feeding the
// round list from the list that is on screen.
#include "mainwindow/main_window.h"
#include "recordfile/table.h"

#include <functional>
#include <string>
#include <string_view>

namespace rl {

// The course file, shared by every player file.
inline constexpr std::string_view kCourseFileName = "CourseFl";

struct MainFiles {
  // The course file is named once, in the current directory of this moment,
  // so that a file dialog moving the current directory elsewhere does not
  // take the course list with it.
  explicit MainFiles(ProgramState &state, FileSystem &fs = systemFileSystem());

  Table ROUNDLEDGER; // the player file, named by ROUNDLEDGERFILE
  Table COURSE;      // the course file

  // Names the player file's table after ROUNDLEDGERFILE.
  void namePlayerFile(const ProgramState &state);
};

// A full pass over a table in record-number order, inside a transaction on
// it: the first record (the file's placeholder) is read and passed over, and
// `each` runs with every further record in the table's record buffer.
void passOverRecords(Table &table, const std::function<void()> &each);

// Control number of the selected tab: 31 + its position on the sheet.
std::int16_t selectedTab(const MainWindow &m);
// Caption of the tab with that control number (empty when there is none).
std::string tabCaption(const MainWindow &m, int tab);

// Shut-down: closes the player file and the course file (CLOSEFILES,
// main_commands.h) which commits them.

// Feeds the round list from the list on screen (ALLQUEUE or TABQUEUE) with
// the column layout of LISTBYSCORE, keeping the selected position.
void FEEDROUNDLIST(MainWindow &m);

} // namespace rl
