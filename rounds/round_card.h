#pragma once
// The score card window: one layout serves "Add Round" and "Edit Round".
// A header with the course, tee, date and green fees; a sheet with the tabs
// "Front 9" and "Back 9", each a grid of nine columns (one per hole) with
// the strokes, the read-only par, putts and drive of the hole and its six
// markers; and the buttons Save, Cancel and Help.
//
// Control numbers follow the declaration order, which is also the tab
// order: the header, then on each tab its nine hole numbers and each row
// (its label, then its nine holes from left to right), then the buttons.
// Enter moves on as Tab does; Tab leaves the last box of the front nine for
// the first stroke field of the back nine; the pars are passed over.
#include "platform/ui/binding.h"
#include "platform/ui/layout.h"
#include "records/course_record.h"
#include "records/round_record.h"

#include <string>

namespace rl::roundcard {

inline constexpr int COURSE = 2; // value beside "Course:"
inline constexpr int TEES = 4;   // value beside "Tee:"
inline constexpr int DATE = 6;
inline constexpr int MONEY = 8; // "Fees:"
inline constexpr int SELECTEDTAB = 9;
inline constexpr int FRONT9TAB = 10;

// The rows of a tab's grid, top to bottom.
enum class Row { Strokes, Par, Putts, Drive, Fairway, Sand, Water, Oob, Lost, Green };
inline constexpr int kRows = 10;
inline constexpr int kHolesPerTab = 9;
// A tab holds its hole numbers, then per row a label and the nine holes.
inline constexpr int kControlsPerTab = kHolesPerTab + kRows * (1 + kHolesPerTab);

inline constexpr int BACK9TAB = FRONT9TAB + 1 + kControlsPerTab;
inline constexpr int ROUNDSAVE = BACK9TAB + 1 + kControlsPerTab;
inline constexpr int CANCEL = ROUNDSAVE + 1;
inline constexpr int HELPROUND = ROUNDSAVE + 2;

// The tab that holds hole h (1 to 18).
constexpr int tabOf(int h) {
  return h <= kHolesPerTab ? FRONT9TAB : BACK9TAB;
}
// The text showing the number of hole h.
constexpr int holeNumber(int h) {
  return tabOf(h) + 1 + (h - 1) % kHolesPerTab;
}
// The row's label on the tab of hole h.
constexpr int rowLabel(Row row, int h) {
  return tabOf(h) + 1 + kHolesPerTab + static_cast<int>(row) * (1 + kHolesPerTab);
}
// The entry or check box of hole h in the row.
constexpr int holeControl(Row row, int h) {
  return rowLabel(row, h) + 1 + (h - 1) % kHolesPerTab;
}

// The card's layout under its caption. The header shows the two bound
// texts as course and tee; the grid edits the round in place and shows the
// pars of the course.
ui::Layout roundCardLayout(const std::string &caption, ui::Binding course, ui::Binding tee,
                           RoundRecord &round, CourseRecord &pars);

} // namespace rl::roundcard
