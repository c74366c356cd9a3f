#pragma once
// What the main window's routines share: the program state and the
// statistics figures, the window, the two record files the window keeps open
// (each bound to its record buffer in the state), and the rows of the round
// list, which always show the round list that is on screen (ALLQUEUE under
// "ALL", TABQUEUE under a course tab).
#include "platform/ui/list_format.h"
#include "platform/ui/window.h"
#include "recordfile/table.h"
#include "records/program_state.h"
#include "stats/statistics.h"

#include <string_view>

namespace rl {

// The course file, shared by every player file.
inline constexpr std::string_view kCourseFileName = "CourseFl";

// The rows of the shown round list: field 1 course, 2 score, 3 date.
class RoundListRows : public ui::ListSource {
public:
  explicit RoundListRows(const RoundLists &lists) : lists_(lists) {}
  std::size_t rowCount() const override { return lists_.shownCount(); }
  ui::Value field(std::size_t row, int field) const override;
  int fieldCount() const override { return 3; }

private:
  const RoundLists &lists_;
};

struct MainContext {
  // Binds the files to the state's record buffers and the round list control
  // to the rows. The course file is named once, in the current directory at
  // this moment, so a file dialog that moves the current directory elsewhere
  // does not move the course file with it.
  MainContext(ProgramState &state, Statistics &figures, ui::Window &window,
              FileSystem &fs = systemFileSystem());

  ProgramState &state;
  Statistics &figures;
  ui::Window &window;
  Table ROUNDLEDGER; // the player file, named by state.ROUNDLEDGERFILE
  Table COURSE;      // the course file
  RoundListRows rows;

  // Names the player file's table after ROUNDLEDGERFILE.
  void namePlayerFile();
};

// Control number of the selected tab: 31 + its position on the sheet.
std::int16_t selectedTab(const MainContext &m);
// Caption of the tab with that control number.
std::string tabCaption(const MainContext &m, int tab);

// Sets the round list's column layout for LISTBYSCORE and redraws its rows
// from the shown list, keeping the selected position.
void FEEDROUNDLIST(MainContext &m);

} // namespace rl
