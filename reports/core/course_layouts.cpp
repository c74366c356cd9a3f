// The reports over the course file: the totals page, the course list and
// the single-course report with one block per tee.
#include "reports/core/report_layouts.h"
#include "reports/core/report_values.h"
#include "reports/core/score_card_grid.h"

namespace rl {

namespace {

using report::Band;
using report::kBold;
using scorecard::Row;
namespace v = reportvalues;

// Builds the page layouts of the totals, the course list and the single-course report. Each
// function fills a ReportLayout with a header, a detail area, a detail band and a page-number
// footer, placing captions and values at fixed coordinates, and returns it without printing. The
// totals page runs through a table of TotalsLine entries, while the single-course report leaves
// its title, heading and grids to the scorecard helpers.
struct TotalsLine {
  const char *label;
  int labelX, y;
  report::Binding value;
  int valueX;
  const char *picture;
  int width = 0, height = 0;
};

} // namespace

report::ReportLayout totalsLayout(const ReportSources &s) {
  const OverallFigures &f = s.figures.overall;
  report::ReportLayout l;
  l.header = Band({1000, 1000, 6000, 521});
  scorecard::cardTitle(l.header, {1292, 21}, {1833, 115, 2438, 354}, "Roundledger - Totals");
  l.detailArea = {1000, 2260, 6000, 7500};
  l.detail = Band({10, 10, 5990, 6750});
  // The first three lines stand at the top by themselves. Below them two columns of ten lines
  // share their y values, so 1302 holds both Average Greens and Best Round; when a line moves in
  // one column, its partner has to move with it.
  const TotalsLine lines[] = {
      {"Average Strokes over Par (18 holes only):", 427, 344, v::figure(f.AVESTROKESOVER), 3646,
       "n-10.2"},
      {"Average Strokes per 18 holes:", 1104, 583, v::figure(f.AVESTROKES), 3646, "n-10.2"},
      {"Number of Rounds:", 1760, 823, v::figure(f.TOT18ROUNDS), 3333, "n-14"},
      {"Average Greens:", 688, 1302, v::figure(f.AVEGREENS), 2063, "n-10.2"},
      {"Average Water Shots:", 365, 1521, v::figure(f.AVEWATER), 2063, "n-10.2"},
      {"Average Out of Bounds:", 260, 1740, v::figure(f.AVEOOB), 2063, "n-10.2"},
      {"Average Fairway Shots:", 260, 1958, v::figure(f.AVEFAIRWAY), 2063, "n-10.2"},
      {"Average Bunkers:", 625, 2177, v::figure(f.AVEBUNKERS), 2063, "n-10.2"},
      {"Average Lost Balls:", 521, 2396, v::figure(f.AVELOSTBALLS), 2063, "n-10.2"},
      {"Average Putts per Round:", 146, 2615, v::figure(f.AVEPUTTSROUND), 2063, "n-10.2"},
      {"Average Putts per Hole:", 260, 2833, v::figure(f.AVEPUTTSHOLE), 2063, "n-10.2"},
      {"Average Drive:", 833, 3052, v::figure(f.AVEDRIVE), 2063, "n-10.2"},
      {"Green Fees Total:", 604, 3292, v::figure(f.TOTMONEY), 1708, "N$-14", 1094, 208},
      {"Best Round:", 3740, 1302, v::figure(f.TOTBEST), 5104, "n-7"},
      {"Worst Round:", 3656, 1521, v::figure(f.TOTWORST), 5104, "n-7"},
      {"Total Eagles:", 3708, 1740, v::figure(f.TOTEAGLES), 4604, "n-14"},
      {"Total Birdies:", 3698, 1958, v::figure(f.TOTBIRDIES), 4604, "n-14"},
      {"Total Pars:", 3833, 2177, v::figure(f.TOTPARS), 4604, "n-14"},
      {"Total Bogies:", 3698, 2396, v::figure(f.TOTBOGIES), 4604, "n-14"},
      {"Total Lost Balls:", 3510, 2615, v::figure(f.TOTLOST), 4646, "n-13"},
      {"Average Par 3:", 3604, 2833, v::figure(f.AVEPAR3), 5125, "n-7.2"},
      {"Average Par 4:", 3604, 3052, v::figure(f.AVEPAR4), 5125, "n-7.2"},
      {"Average Par 5:", 3604, 3292, v::figure(f.AVEPAR5), 5125, "n-7.2"},
  };
  for (const TotalsLine &line : lines) {
    l.detail.text({line.labelX, line.y}, line.label);
    // The value takes the label's y, which keeps the pair on one line. Width and height stay 0
    // except for Green Fees Total, which gives 1094 by 208.
    l.detail.value({line.valueX, line.y, line.width, line.height}, line.picture, line.value);
  }
  l.footer = scorecard::pageNumberFooter();
  return l;
}

report::ReportLayout courseListLayout(const ReportSources &s) {
  report::ReportLayout l;
  // The header ends at 1000 + 1125 = 2125 and the detail area starts at 2260, so the band can grow
  // by no more than 135 before they overlap.
  l.header = Band({1000, 1000, 6000, 1125});
  l.header.text({3188, 188, 1365, 260}, "- Course List").withFont({"", 16, kBold}).left();
  scorecard::cardTitle(l.header, {1031, 10}, {1563, 104, 1688, 354}, "Roundledger");
  // The box runs from 604 to 604 + 479 = 1083 and so encloses both caption rows, the lower of
  // which reaches 865 + 167 = 1032.
  l.header.box({10, 604, 5979, 479}).fill(report::Colour{0xE1E1E1});
  l.header.text({125, 667, 938, 167}, "COURSE");
  l.header.text({125, 844}, "TEE");
  // The two right-aligned captions share an edge: 4500 + 1396 and 5083 + 813 both give 5896, where
  // the detail band's line ends as well (104 + 5792).
  l.header.text({4500, 865, 1396, 167}, "LENGTH").right();
  l.header.text({5083, 667, 813, 167}, "PAR").right();

  l.detailArea = {1000, 2260, 6000, 7500};
  l.detail = Band({10, 10, 6000, 531});
  l.detail.line({104, 63, 5792, 0});
  l.detail.value({115, 135, 4750, 208}, "s80", v::storedText(s.COU.COURSENAME)).left();
  // The value under the PAR caption comes from RATING, not from the record's own PAR member.
  l.detail.value({5427, 115, 458, 208}, "n3", v::number(s.COU, &CourseRecord::RATING));
  l.detail.value({115, 333, 2313, 208}, "s30", v::storedText(s.COU.TEES)).left();
  l.detail.value({5458, 333}, "n5", v::number(s.COU, &CourseRecord::LENGTH));
  l.footer = scorecard::pageNumberFooter();
  return l;
}

report::ReportLayout courseOnlyLayout(const ReportSources &s) {
  report::ReportLayout l;
  l.header = scorecard::courseTitleHeader(s.COU, 521);

  l.detailArea = {1000, 2260, 6000, 7500};
  l.detail = Band({10, 10, 5990, 2542});
  Band &d = l.detail;
  scorecard::courseHeading(d, s.COU, {635, 115, 2313, 208}, "s30");
  // Built once and handed to both grids, so the two show the same rows.
  const std::vector<Row> rows = scorecard::courseRows(s.COU, 73);
  scorecard::holeGrid(d, 430, 900, 1, 63, rows);
  // Passes 1430 and 10 where the first grid passes 430 and 1. A change to either grid's place must
  // still fit the band, which is 2542 high.
  scorecard::holeGrid(d, 1430, 900, 10, 63, rows);
  l.footer = scorecard::pageNumberFooter();
  return l;
}

} // namespace rl
