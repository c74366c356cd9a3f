// Which layout each report prints; see report_layouts.h.
#include "reports/core/report_layouts.h"

namespace rl {

// Picks the layout builder for a report kind. The three round lists share one builder, told apart
// by the kind passed on, while ScoreCard leaves the switch and gets the blank card.
report::ReportLayout reportLayout(ReportKind kind, const ReportSources &s) {
  switch (kind) {
  case ReportKind::RoundsByCourse:
  case ReportKind::RoundsByScore:
  case ReportKind::RoundsByDate:
    return roundListLayout(kind, s);
  case ReportKind::Round:
    return roundCardLayout(s);
  case ReportKind::Totals:
    return totalsLayout(s);
  case ReportKind::CourseList:
    return courseListLayout(s);
  case ReportKind::CourseOnly:
    return courseOnlyLayout(s);
  case ReportKind::ScoreCard:
    break;
  }
  return blankCardLayout(s);
}

} // namespace rl
