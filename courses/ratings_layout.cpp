// The ratings window's layout; see ratings_layout.h.
#include "courses/ratings_layout.h"

#include "courses/course_list.h"

namespace rl::ratingswin {

using ui::kBold;
using ui::kUnnumbered;

namespace {

const ui::FontSpec kLabelFont{"", 8, kBold};
const ui::FontSpec kHoleNumberFont{"", 9, kBold};

// A row of nine holes: the hole numbers, then the pars, then the stroke
// index entries.
void addHoleRow(ui::Layout &l, CourseRecord &tee, RatingsRecord &r, int first, int y) {
  // Columns are 22 apart. The boxes below start at 56 and are 20 wide, leaving a gap of 2; the
  // ninth runs from 232 to 252, inside the panel's right edge at 260. Numbers start 7 further
  // right to sit over their boxes.
  for (int i = 0; i < 9; ++i)
    l.text(std::to_string(first + i), {63 + 22 * i, y}, kUnnumbered)
        .withFont(kHoleNumberFont)
        .textColour(ui::kNavy);
  l.text("Par:", {13, y + 12}, kUnnumbered).withFont(kLabelFont);
  // Pars are shown as values, not entries: they come from the course record, and this window saves
  // only ratings.
  for (int i = 0; i < 9; ++i)
    l.value(ui::bind(tee, &CourseRecord::HAND, hole(first + i)), "n3",
            {56 + 22 * i, y + 12, 20, 10}, holeParControl(first + i))
        .align(ui::Justify::Centre);
  l.text("Index:", {13, y + 26}, kUnnumbered).withFont(kLabelFont);
  for (int i = 0; i < 9; ++i)
    l.entry(ui::bind(r, &RatingsRecord::STROKEINDEX, hole(first + i)), "n2B",
            {56 + 22 * i, y + 25, 20, 10}, strokeIndexControl(first + i))
        .use("?RAT:STROKEINDEX" + std::to_string(first + i))
        .tooltip("Stroke index of hole " + std::to_string(first + i) + ": 1 is the hardest hole");
}

} // namespace

// Holes 1 to 9 give 10 to 18 and holes 10 to 18 give 30 to 38. The gap from 20 to 28 belongs to
// the stroke indexes of the first nine.
int holeParControl(int h) {
  return h <= 9 ? 10 + (h - 1) : 30 + (h - 10);
}

// Holes 1 to 9 give 20 to 28 and holes 10 to 18 give 40 to 48, just short of COURSELIST at 50. A
// new control must keep out of both sets of ranges.
int strokeIndexControl(int h) {
  return h <= 9 ? 20 + (h - 1) : 40 + (h - 10);
}

// The window takes focus on one of these controls as the start of an edit and enables Save, so a
// new ratings entry has to be listed here as well. The hole pars are left out because they cannot
// be edited.
bool isRatingsField(int control) {
  for (const int field : {COURSERATING, SLOPE, FRONTRATING, FRONTSLOPE, BACKRATING, BACKSLOPE})
    if (control == field) return true;
  for (int h = 1; h <= kHoles; ++h)
    if (control == strokeIndexControl(h)) return true;
  return false;
}

ui::Layout ratingsWindowLayout(CourseRecord &tee, RatingsRecord &r, NineRatingsRecord &nines,
                               std::string &note) {
  ui::Layout l("Course Ratings", {314, 248});
  l.icon("ghole.ico").systemMenu().font({"MS Sans Serif", 8, ui::kPlain});

  l.text("Course:", {10, 10}, kUnnumbered).withFont(kLabelFont);
  l.value(ui::bind(tee.COURSENAME), "s40", {44, 10, 160, 10}, COURSENAME);
  l.text("Tee:", {10, 24}, kUnnumbered).withFont(kLabelFont);
  l.value(ui::bind(tee.TEES), "s30", {44, 24, 120, 10}, TEES);
  l.text("Par:", {204, 24}, kUnnumbered).withFont(kLabelFont);
  // RATING of the course record is the par; the Course Rating entry below is bound to COURSERATING
  // of the ratings record.
  l.value(ui::bind(tee, &CourseRecord::RATING), "n3", {224, 24, 20, 10}, PAR);

  // Declared before the fields, so that Tab goes from the chosen tee to its
  // Course Rating, then through the stroke indexes to Save and Exit.
  l.list({5, 194, 255, 48}, COURSELIST)
      .use("?COURSELIST")
      .listFormat(kCourseListFormat)
      .statusHint("Course Names");

  l.text("Course Rating:", {10, 41}, kUnnumbered).withFont(kLabelFont);
  l.entry(ui::bind(r, &RatingsRecord::COURSERATING), "n4.1B", {72, 40, 24, 10}, COURSERATING)
      .use("?RAT:COURSERATING")
      .tooltip("Course Rating of the tee, 40.0 to 99.9");
  l.text("Slope Rating:", {124, 41}, kUnnumbered).withFont(kLabelFont);
  l.entry(ui::bind(r, &RatingsRecord::SLOPE), "n3B", {182, 40, 20, 10}, SLOPE)
      .use("?RAT:SLOPE")
      .tooltip("Slope Rating of the tee, 55 to 155");
  // Each nine's ratings under the tee's, in the same columns.
  l.text("Front nine:", {10, 55}, kUnnumbered).withFont(kLabelFont);
  // The four nine-hole entries are bound to their own record, which the window compares and stores
  // apart from the 18-hole ratings.
  l.entry(ui::bind(nines, &NineRatingsRecord::FRONTRATING), "n4.1B", {72, 54, 24, 10}, FRONTRATING)
      .use("?NIN:FRONTRATING")
      .tooltip("Course Rating of the front nine (holes 1-9), 20.0 to 50.0");
  l.entry(ui::bind(nines, &NineRatingsRecord::FRONTSLOPE), "n3B", {182, 54, 20, 10}, FRONTSLOPE)
      .use("?NIN:FRONTSLOPE")
      .tooltip("Slope Rating of the front nine (holes 1-9), 55 to 155");
  l.text("Back nine:", {10, 69}, kUnnumbered).withFont(kLabelFont);
  l.entry(ui::bind(nines, &NineRatingsRecord::BACKRATING), "n4.1B", {72, 68, 24, 10}, BACKRATING)
      .use("?NIN:BACKRATING")
      .tooltip("Course Rating of the back nine (holes 10-18), 20.0 to 50.0");
  l.entry(ui::bind(nines, &NineRatingsRecord::BACKSLOPE), "n3B", {182, 68, 20, 10}, BACKSLOPE)
      .use("?NIN:BACKSLOPE")
      .tooltip("Slope Rating of the back nine (holes 10-18), 55 to 155");
  l.value(ui::bind(note), "s80", {10, 82, 255, 10}, NOTE).textColour(ui::kNavy);

  // The panel spans 94 to 188 and frames both rows. A row reaches 35 below its start, so the first
  // covers 100 to 135 and the second 144 to 179, clear of the list at 194.
  l.panel({5, 94, 255, 94}, PANEL);
  addHoleRow(l, tee, r, 1, 100);
  addHoleRow(l, tee, r, 10, 144);

  l.button("Save", {272, 16, 33, 37}, RATINGSSAVE)
      .use("?RATINGSSAVE")
      .withIcon("save.ICO")
      .tooltip("Save Ratings (Ctrl+S)")
      .keys("Ctrl+S")
      .fontSize(6);
  l.button("Exit", {272, 61, 33, 37}, CANCEL)
      .use("?CANCEL")
      .withIcon("check3.ICO")
      .tooltip("Exit")
      .fontSize(6);
  return l;
}

} // namespace rl::ratingswin
