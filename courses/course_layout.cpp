// The course window's layout; see course_layout.h.
#include "courses/course_layout.h"

#include "courses/course_list.h"

#include <string>

namespace rl::coursewin {

using ui::kBold;

namespace {

const ui::FontSpec kLabelFont{"", 8, kBold};
const ui::FontSpec kHoleNumberFont{"", 9, kBold};

// A row of nine holes: the hole numbers, then the lengths, then the pars.
void addHoleRows(ui::Layout &l, CourseRecord &c, int first, int numbersY, int numbersX, int lengthY,
                 int parY, int lengthLabelY, int parLabelY) {
  for (int i = 0; i < 9; ++i)
    l.text(std::to_string(first + i), {numbersX + 22 * i, numbersY})
        .withFont(kHoleNumberFont)
        .textColour(ui::kNavy);
  l.text("Length:", {13, lengthLabelY}).withFont(kLabelFont);
  // Entries are 20 wide on a pitch of 22, so the ninth spans 232 to 252 and stays inside the
  // panel, which ends at 260. hole() turns the hole number, counted from 1, into the array index.
  for (int i = 0; i < 9; ++i)
    l.entry(ui::bind(c, &CourseRecord::HOLELENGTH, hole(first + i)), "n-7",
            {56 + 22 * i, lengthY, 20, 10}, lengthControl(first + i))
        .use("?COU:LENGTH" + std::to_string(first + i));
  l.text("Par:", {13, parLabelY}).withFont(kLabelFont);
  for (int i = 0; i < 9; ++i)
    l.entry(ui::bind(c, &CourseRecord::HAND, hole(first + i)), "n3", {56 + 22 * i, parY, 20, 10},
            parControl(first + i))
        .use("?COU:HAND" + std::to_string(first + i));
}

} // namespace

// The second nine needs its own base because labels, hole numbers and pars are numbered in
// between: hole 9 gives 28, hole 10 gives 49.
int lengthControl(int h) {
  return h <= 9 ? LENGTH1 + (h - 1) : LENGTH10 + (h - 10);
}

int parControl(int h) {
  return h <= 9 ? HAND1 + (h - 1) : HAND10 + (h - 10);
}

bool isCourseField(int control) {
  if (control == COURSENAME || control == RATING || control == TEES || control == LENGTH)
    return true;
  // Tested hole by hole, since a plain range from COURSENAME to the last par would also take in
  // the panel (9) and the labels, such as 29.
  for (int h = 1; h <= kHoles; ++h)
    if (control == lengthControl(h) || control == parControl(h)) return true;
  return false;
}

// Controls are declared in the order of their numbers, captions included, so a control added or
// moved here means renumbering the constants in the header.
ui::Layout courseWindowLayout(CourseRecord &c) {
  ui::Layout l("Add or Edit Golf Course", {314, 240});
  l.icon("ghole.ico").systemMenu().font({"MS Sans Serif", 8, ui::kPlain});

  l.text("Course:", {10, 16}).withFont(kLabelFont);
  l.entry(ui::bind(c.COURSENAME), "s40", {44, 16, 145, 10}, COURSENAME).use("?COU:COURSENAME");
  l.text("Par:", {204, 16}).withFont(kLabelFont);
  l.entry(ui::bind(c, &CourseRecord::RATING), "n3", {240, 16, 20, 10}, RATING).use("?COU:RATING");
  l.text("Tee:", {10, 40}).withFont(kLabelFont);
  l.combo(ui::bind(c.TEES), "s30", {44, 40, 80, 10}, TEES)
      .use("?COU:TEES")
      .dropDownValues(ui::splitValues(kTeeValues), 7)
      .listFormat("120L@s30@");
  l.text("Length:", {199, 40}).withFont(kLabelFont);
  l.entry(ui::bind(c, &CourseRecord::LENGTH), "n5", {232, 40, 28, 10}, LENGTH).use("?COU:LENGTH");

  l.panel({5, 57, 255, 113}, PANEL1).use("?PANEL1");
  // Each call accounts for 29 numbers: nine hole numbers, a label, nine lengths, a label, nine
  // pars. After PANEL1 that makes 10-38 and 39-67, leaving 68 for the list.
  addHoleRows(l, c, 1, 67, 63, 79, 97, 78, 97);
  addHoleRows(l, c, 10, 127, 61, 137, 153, 137, 153);

  l.list({5, 178, 255, 55}, COURSELIST)
      .use("?COURSELIST")
      .listFormat(kCourseListFormat)
      .statusHint("Course Names")
      .alert({ui::Key::Insert, ui::Key::Delete, ui::Key::Enter, ui::Key::MouseDouble});

  struct Tool {
    int number;
    const char *text, *use, *icon, *tip;
    int y;
  };
  // Tops are 45 apart for buttons 37 high; the last ends at 233, level with the bottom of the
  // list.
  const Tool tools[] = {
      {COURSEADD, "New", "?COURSEADD", "aghole.ICO", "Add New Course", 16},
      {COURSESAVE, "Save", "?COURSESAVE", "save.ICO", "Save Course", 61},
      {COURSEDELETE, "Delete", "?COURSEDELETE", "cancel.ICO", "Delete Course", 106},
      {CANCEL, "Exit", "?CANCEL", "check3.ICO", "Exit", 151},
      {HELPCOURSE, "Help", "?HELPCOURSE", "Help4.ICO", "Help", 196},
  };
  for (const Tool &t : tools)
    l.button(t.text, {272, t.y, 33, 37}, t.number)
        .use(t.use)
        .withIcon(t.icon)
        .tooltip(t.tip)
        .fontSize(6);
  return l;
}

} // namespace rl::coursewin
