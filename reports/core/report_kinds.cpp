// The reports' names; see report_kinds.h.
#include "reports/core/report_kinds.h"

namespace rl {

std::string_view commandName(ReportKind kind) {
  switch (kind) {
  case ReportKind::RoundsByCourse:
    return "course";
  case ReportKind::RoundsByScore:
    return "score";
  case ReportKind::RoundsByDate:
    return "date";
  case ReportKind::Round:
    return "round";
  case ReportKind::Totals:
    return "totals";
  case ReportKind::CourseList:
    return "courselist";
  case ReportKind::CourseOnly:
    return "courseonly";
  case ReportKind::ScoreCard:
    return "scorecard";
  }
  return {};
}

std::optional<ReportKind> kindNamed(std::string_view name) {
  for (ReportKind kind : kAllReports)
    if (commandName(kind) == name) return kind;
  return std::nullopt;
}

} // namespace rl
