#pragma once
// The eight reports and what each walks.
#include <array>
#include <optional>
#include <string_view>

namespace rl {

enum class ReportKind {
  RoundsByCourse, // COURSEREPORT
  RoundsByScore,  // SCOREREPORT
  RoundsByDate,   // DATEREPORT
  Round,          // ROUNDREPORT: the selected round's score card
  Totals,         // TOTALSREPORT
  CourseList,     // COURSELISTREPORT
  CourseOnly,     // COURSEONLYREPORT: one course and its tees
  ScoreCard,      // SCORECARDREPORT: a blank card of a course
};

inline constexpr std::array kAllReports = {ReportKind::RoundsByCourse, ReportKind::RoundsByScore,
                                           ReportKind::RoundsByDate,   ReportKind::Round,
                                           ReportKind::Totals,         ReportKind::CourseList,
                                           ReportKind::CourseOnly,     ReportKind::ScoreCard};

// The pass walks the player file (the round lists and the round card) or
// the course file (the others).
inline bool walksPlayerFile(ReportKind kind) {
  return kind <= ReportKind::Round;
}
// The round card prints its round's course too, so its run opens both files.
inline bool usesBothFiles(ReportKind kind) {
  return kind == ReportKind::Round;
}

// The kind's name on rlg's command line: course, score, date, round, totals,
// courselist, courseonly, scorecard.
std::string_view commandName(ReportKind kind);
std::optional<ReportKind> kindNamed(std::string_view name);
// The report's name as a file of its pages is named: "Rounds by Course".
std::string_view reportTitle(ReportKind kind);

} // namespace rl
