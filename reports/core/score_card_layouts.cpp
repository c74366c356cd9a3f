// The two score cards: the selected round filled in, with its totals and
// averages, and the blank card of a course to be filled in on the course.
#include "records/hole_fields.h"
#include "reports/core/report_layouts.h"
#include "reports/core/report_values.h"
#include "reports/core/score_card_grid.h"

namespace rl {

namespace {

using report::Band;
using report::kBold;
using scorecard::kGreen;
using scorecard::kRed;
using scorecard::Row;
namespace v = reportvalues;

// Lays out the two score cards from the shared grid parts. The round card fills its grids from the
// course and round records and lists nine pairs of figures below them; the blank card prints
// course data only and leaves the hole fields' rows empty. On both, the detail area has room for
// one detail band but not for two. Values are bound to the records and statistics, which must
// outlive the layout and be filled in before the band prints.
report::FontSpec bold(double points) {
  return {"", points, kBold};
}

struct Figure {
  const char *label;
  report::Binding value;
  int valueX;
  const char *picture;
  int width = 0, height = 0; // natural size unless given
};

} // namespace

report::ReportLayout roundCardLayout(const ReportSources &s) {
  const RoundFigures &r = s.figures.round;
  report::ReportLayout l;
  l.header = Band({1000, 1000, 6000, 521});
  scorecard::cardTitle(l.header, {1354, 21}, {1896, 115, 1646, 354});
  l.header.value({3615, 229}, "D01", v::digitsDate(s.RLG.DATE)).withFont({"", 12, {}});

  l.detailArea = {1000, 2260, 6000, 7500};
  l.detail = Band({0, 0, 5990, 6750});
  Band &d = l.detail;
  d.text({94, 94}, "Course:").withFont(bold(10));
  d.value({667, 104, 2292, 198}, "s30", v::storedText(s.RLG.COURSE)).withFont({"", 9, {}}).left();
  d.text({3458, 94}, "Tees:").withFont(bold(10));
  d.value({3865, 104}, "s30", v::storedText(s.RLG.TEES)).withFont({"", 9, {}}).left();

  std::vector<Row> rows = scorecard::courseRows(s.COU, 73);
  // The reference to s is used only while holeGrid runs. The bindings it returns refer to the
  // round record itself, so s may go once the layout is built, but the record may not.
  rows.push_back({"Strokes", 63, kRed,
                  [&s](int h) { return v::holeNumber(s.RLG, &RoundRecord::STROKES, h); }});
  rows.push_back(
      {"Drive", 83, kRed, [&s](int h) { return v::holeNumber(s.RLG, &RoundRecord::DRIVE, h); }});
  // The front nine spans 430 to 1930 and the back nine 2030 to 3530, leaving 100 between them;
  // 1500 is five rows of 300, hole numbers included.
  scorecard::holeGrid(d, 430, 1500, 1, 63, rows);
  scorecard::holeGrid(d, 2030, 1500, 10, 63, rows);

  d.text({1927, 3740}, "Totals and Averages").withFont(bold(14));
  const int rowsY[] = {4073, 4271, 4469, 4667, 4865, 5063, 5260, 5458, 5646};
  const Figure left[] = {
      {"Strokes:", v::number(s.RLG, &RoundRecord::SCORE), 2240, "n3", 302, 188},
      {"Putts:", v::figure(r.RPUTTS), 1990, "n-7"},
      {"Fairway Shots:", v::figure(r.RFAIR), 1990, "n-7"},
      {"Drive Length:", v::figure(r.RDRIVE), 1990, "n-7"},
      {"Greens in Regulation:", v::figure(r.RGREENS), 1990, "n-7"},
      {"Bunkers:", v::figure(r.RBUNKERS), 1990, "n-7"},
      {"Water Shots:", v::figure(r.RWATER), 1990, "n-7"},
      {"Out of Bounds:", v::figure(r.ROOB), 1990, "n-7"},
      {"Lost Balls:", v::figure(r.RLB), 1990, "n-7"},
  };
  const Figure right[] = {
      {"Par:", v::number(s.COU, &CourseRecord::RATING), 5073, "n3"},
      {"Eagles:", v::figure(r.REAGLES), 4823, "n-7"},
      {"Birdies:", v::figure(r.RBIRDIES), 4823, "n-7"},
      {"Pars:", v::figure(r.RPARS), 4823, "n-7"},
      {"Bogies:", v::figure(r.RBOGIES), 4823, "n-7"},
      {"Green Fees:", v::number(s.RLG, &RoundRecord::MONEY), 4875, "N$-6"},
      {"Par 3 Average:", v::figure(r.RPAR3), 5010, "n-5.2"},
      {"Par 4 Average:", v::figure(r.RPAR4), 5010, "n-5.2"},
      {"Par 5 Average:", v::figure(r.RPAR5), 5010, "n-5.2"},
  };
  // One index runs through rowsY, left and right, so a figure added to one needs an entry in the
  // others and a new count here.
  for (int i = 0; i < 9; ++i) {
    d.text({573, rowsY[i]}, left[i].label);
    d.value({left[i].valueX, rowsY[i], left[i].width, left[i].height}, left[i].picture,
            left[i].value);
    // Index 3 is the "Pars:" label, which stands 10 further right than the others in its column.
    d.text({i == 3 ? 3729 : 3719, rowsY[i]}, right[i].label);
    d.value({right[i].valueX, rowsY[i], right[i].width, right[i].height}, right[i].picture,
            right[i].value);
  }
  l.footer = scorecard::pageNumberFooter();
  return l;
}

report::ReportLayout blankCardLayout(const ReportSources &s) {
  report::ReportLayout l;
  l.header = scorecard::courseTitleHeader(s.COU, 448);

  l.detailArea = {1000, 1600, 6000, 8000};
  l.detail = Band({0, 0, 5990, 7833});
  Band &d = l.detail;
  scorecard::courseHeading(d, s.COU, {583, 115, 2802, 208}, "s40");

  // Every row of the round windows stays empty, to be filled in by hand.
  std::vector<Row> rows = scorecard::courseRows(s.COU, 40);
  // An empty value makes holeGrid print the label alone; the rows follow the order of kHoleFields.
  for (const HoleField &f : kHoleFields)
    rows.push_back({std::string(f.cardLabel), 40, kGreen, {}});
  // A height of 3600 holds twelve rows of 300: hole numbers, par, length and nine for the hole
  // fields. The grids span 430 to 4030 and 4130 to 7730, inside the band's 7833.
  scorecard::holeGrid(d, 430, 3600, 1, 40, rows);
  scorecard::holeGrid(d, 4130, 3600, 10, 40, rows);
  l.footer = scorecard::pageNumberFooter();
  return l;
}

} // namespace rl
