// The reports' names; see report_kinds.h.
#include "reports/core/report_kinds.h"

#include <iterator>

namespace rl {

namespace {

// Maps each report kind to its command name and its title through one constant table. Going from
// kind to name indexes the table directly, and going from name to kind searches it, so the lines
// must stand in enum order.
struct ReportNames {
  ReportKind kind;
  std::string_view command, title;
};

constexpr ReportNames kNames[] = {
    {ReportKind::RoundsByCourse, "course", "Rounds by Course"},
    {ReportKind::RoundsByScore, "score", "Rounds by Score"},
    {ReportKind::RoundsByDate, "date", "Rounds by Date"},
    {ReportKind::Round, "round", "Round"},
    {ReportKind::Totals, "totals", "Totals"},
    {ReportKind::CourseList, "courselist", "Course List"},
    {ReportKind::CourseOnly, "courseonly", "Course"},
    {ReportKind::ScoreCard, "scorecard", "Score Card"},
};

// Checked while compiling: a line out of order, or a count that differs from kAllReports, stops
// the build instead of giving a kind the wrong name.
static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (static_cast<std::size_t>(kNames[i].kind) != i) return false;
      return std::size(kNames) == kAllReports.size();
    }(),
    "one line per kind, in the order of the kinds");

const ReportNames &namesOf(ReportKind kind) {
  return kNames[static_cast<int>(kind)];
}

} // namespace

std::string_view commandName(ReportKind kind) {
  return namesOf(kind).command;
}

std::string_view reportTitle(ReportKind kind) {
  return namesOf(kind).title;
}

// The match is exact and by command name only: "course" gives RoundsByCourse, while "Course" or an
// empty name gives nullopt.
std::optional<ReportKind> kindNamed(std::string_view name) {
  for (const ReportNames &names : kNames)
    if (names.command == name) return names.kind;
  return std::nullopt;
}

} // namespace rl
