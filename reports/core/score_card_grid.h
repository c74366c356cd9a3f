#pragma once
// The parts the score-card reports share: the grid of nine holes (the round
// card, the blank card and the single-course report each print a front and a
// back nine), the heading picture with its title, and the footer that holds
// only the page number.
#include "platform/report/layout.h"
#include "records/course_record.h"

#include <functional>
#include <string>
#include <vector>

namespace rl::scorecard {

inline constexpr report::Colour kGreen{0x008000};
inline constexpr report::Colour kRed{0x0000FF};

// A row of the grid below the hole numbers: its label and, per hole, the
// value printed (none: the row stays empty, to be filled in by hand).
struct Row {
  std::string label;
  int labelX;
  report::Colour colour;
  std::function<report::Binding(int hole)> value; // empty: an empty row
  std::string picture = "n-7";
  int valueX = 620; // x of the first hole's value; 600 more for each hole
};

// A black frame 5980 wide and `height` high at (10, top), rules across every
// 300 and down every 600 from x 580; the first row "Hole" (label at holeLabelX)
// with the hole numbers firstHole to firstHole + 8, then the rows, their
// labels in bold 10 points: the first three rows at top + 133, 460, 738, the
// others 300 apart.
void holeGrid(report::Band &band, int top, int height, int firstHole, int holeLabelX,
              const std::vector<Row> &rows);

// The course's rows of a grid: the par of each hole ("n1", under the hole
// numbers) and its length, both labels at labelX.
std::vector<Row> courseRows(const CourseRecord &COU, int labelX);

// The course's tee (through teePicture at teeAt), total length and par at
// the top of a blank card or a course block, labels and values in bold 10
// points.
void courseHeading(report::Band &band, const CourseRecord &COU, report::Rect teeAt,
                   std::string teePicture);

// The heading of the cards and the course reports: the program's picture and
// "Roundledger - " in "Impact" 22 points.
void cardTitle(report::Band &header, report::Rect pictureAt, report::Rect titleAt,
               std::string title = "Roundledger - ");

// The page header of the blank card and the single-course report, `height`
// high: the course's name in bold 12 points beside the title.
report::Band courseTitleHeader(const CourseRecord &COU, int height);

// The footer of the cards, the totals page and the course reports, 219 high:
// the page number at (5240, 31) in "Arial" 8 points.
report::Band pageNumberFooter();

} // namespace rl::scorecard
