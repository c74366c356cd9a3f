// The score-card grid and the shared heading and footer; see score_card_grid.h.
#include "reports/core/score_card_grid.h"

#include "reports/core/report_values.h"

namespace rl::scorecard {

namespace {

// Draws the parts that the card and course reports put together on their bands. holeGrid lays out
// the frame, the hole numbers and the given rows; courseRows makes two such rows, to which callers
// can add their own. Fields are bound rather than read, so the course record must outlive the
// bands. The constants depend on each other: nine columns of 600 from 580 reach 5980, just inside
// the frame's right edge at 5990.
constexpr int kLeft = 10, kWidth = 5980;
constexpr int kRowHeight = 300, kColumn = 600, kFirstRule = 580, kNumberX = 830;
constexpr int kHolesPerGrid = 9;

// The y of row r's texts inside a grid, from its top; row 0 holds the hole
// numbers.
int rowY(std::size_t r) {
  // The first three rows have heights of their own; from row 3 on they step evenly, so row 4 is at
  // 1038 + 300 = 1338.
  constexpr int kFirstRows[] = {133, 460, 738};
  return r < 3 ? kFirstRows[r] : 1038 + kRowHeight * static_cast<int>(r - 3);
}

report::FontSpec boldTen() {
  return {"", 10, report::kBold};
}

} // namespace

// The height has to be 300 for each row, counting the hole numbers: four rows need 1500. Rows
// beyond it would print below the frame.
void holeGrid(report::Band &band, int top, int height, int firstHole, int holeLabelX,
              const std::vector<Row> &rows) {
  band.box({kLeft, top, kWidth, height});
  // For top 430 and height 1500 the rules fall at 730, 1030, 1330 and 1630; 1930 is the frame's
  // own bottom edge.
  for (int y = top + kRowHeight; y < top + height; y += kRowHeight)
    band.line({kLeft, y, kWidth, 0});
  for (int i = 0; i < kHolesPerGrid; ++i)
    band.line({kFirstRule + kColumn * i, top, 0, height});

  band.text({holeLabelX, top + rowY(0)}, "Hole").withFont(boldTen()).inColour(kGreen);
  for (int i = 0; i < kHolesPerGrid; ++i)
    band.text({kNumberX + kColumn * i, top + rowY(0)}, std::to_string(firstHole + i))
        .withFont(boldTen())
        .inColour(kGreen);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const Row &row = rows[r];
    const int y = top + rowY(r + 1);
    band.text({row.labelX, y}, row.label).withFont(boldTen()).inColour(row.colour);
    if (!row.value) continue;
    // Rows are asked for values by hole number, not column: a grid starting at 10 passes 10 to 18.
    // The call makes the binding now; the field is read when the band prints.
    for (int i = 0; i < kHolesPerGrid; ++i)
      band.value({row.valueX + kColumn * i, y}, row.picture, row.value(firstHole + i));
  }
}

std::vector<Row> courseRows(const CourseRecord &COU, int labelX) {
  namespace v = reportvalues;
  // The par is read from HAND and stands under the hole numbers; the length keeps Row's default
  // picture and x.
  return {{"Par", labelX, kGreen,
           [&COU](int h) { return v::holeNumber(COU, &CourseRecord::HAND, h); }, "n1", kNumberX},
          {"Length", labelX, kGreen,
           [&COU](int h) { return v::holeNumber(COU, &CourseRecord::HOLELENGTH, h); }}};
}

// Only the tee's box and picture vary by caller; the total par is read from RATING.
void courseHeading(report::Band &band, const CourseRecord &COU, report::Rect teeAt,
                   std::string teePicture) {
  namespace v = reportvalues;
  band.text({115, 115}, "Tees:").withFont(boldTen());
  band.value(teeAt, std::move(teePicture), v::storedText(COU.TEES)).withFont(boldTen()).left();
  band.text({3521, 115}, "Length:").withFont(boldTen());
  band.value({4000, 115}, "n5", v::number(COU, &CourseRecord::LENGTH)).withFont(boldTen());
  band.text({5198, 115}, "Par:").withFont(boldTen());
  band.value({5479, 115, 333, 208}, "n3", v::number(COU, &CourseRecord::RATING))
      .withFont(boldTen());
}

void cardTitle(report::Band &header, report::Rect pictureAt, report::Rect titleAt,
               std::string title) {
  header.picture(pictureAt, "WHOLE.BMP");
  header.text(titleAt, std::move(title)).withFont({"Impact", 22, report::kPlain});
}

report::Band courseTitleHeader(const CourseRecord &COU, int height) {
  report::Band header({1000, 1000, 6000, height});
  // The title fills its box, so the name starts a space's width (a tenth of
  // an inch) after the box rather than 0.02 inch, which read as
  // "Roundledger -Pine Valley".
  header.value({2381, 208, 3525, 260}, "s80", reportvalues::storedText(COU.COURSENAME))
      .withFont({"", 12, report::kBold})
      .left();
  cardTitle(header, {42, 10}, {573, 104, 1688, 354});
  return header;
}

report::Band pageNumberFooter() {
  report::Band footer({1000, 9700, 6000, 219});
  footer.pageNumber({5240, 31, 698, 135}, "pPage <<<#p").withFont({"Arial", 8, report::kPlain});
  return footer;
}

} // namespace rl::scorecard
