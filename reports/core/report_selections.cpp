// The reports' selections; see report_selections.h.
#include "reports/core/report_selections.h"

#include "platform/text.h"
#include "recordfile/table.h"

#include <algorithm>

namespace rl {

namespace {

// Builds the Selection that a ReportPass runs by: the walk, the key and a filter called after each
// read. selectionFor picks the builder for a report kind. The filters hold the record buffer or
// table by reference, so those must outlive the pass. Names are compared with only a to z folded;
// other characters must match exactly.
char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool sameTextIgnoringCase(std::string_view a, std::string_view b) {
  // The shorter text reads as if padded with blanks, so "Pine" equals "PINE  " and two empty texts
  // are equal.
  const std::size_t width = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < width; ++i)
    if (upper(i < a.size() ? a[i] : ' ') != upper(i < b.size() ? b[i] : ' ')) return false;
  return true;
}

Selection roundsInKeyOrder(int key, const RoundRecord &RLG) {
  return {PassOrder::Key, key, [&RLG] { return RLG.DELETED == 0; }, kRoundTableName};
}

// The pass has no early stop: after the match it reads on to the end of the key, keeping nothing
// more.
Selection selectedRound(Table &ROUNDLEDGER, std::int32_t recordNumber) {
  return {PassOrder::Key, kCourseKeyKey,
          [&ROUNDLEDGER, recordNumber] { return ROUNDLEDGER.pointer() == recordNumber; },
          kRoundTableName};
}

Selection totalsPage() {
  return {PassOrder::Once, 0, {}, kCourseTableName};
}

Selection courseList(const CourseRecord &COU) {
  return {PassOrder::Key, kCourseNameKey,
          [&COU] { return COU.DELETED == 0 && !isBlank(COU.COURSENAME); }, kCourseTableName};
}

Selection coursesNamed(const CourseRecord &COU, std::string name) {
  return {PassOrder::Key, kCourseNameKey,
          [&COU, name = std::move(name)] {
            return sameTextIgnoringCase(fieldText(COU.COURSENAME), name);
          },
          kCourseTableName};
}

Selection selectionFor(ReportKind kind, Table &walked, const RoundRecord &RLG,
                       const CourseRecord &COU, std::int32_t selectedRoundNumber) {
  switch (kind) {
  case ReportKind::RoundsByCourse:
    return roundsInKeyOrder(kCourseKeyKey, RLG);
  case ReportKind::RoundsByScore:
    return roundsInKeyOrder(kScoreKeyKey, RLG);
  case ReportKind::RoundsByDate:
    return roundsInKeyOrder(kDateKeyKey, RLG);
  case ReportKind::Round:
    return selectedRound(walked, selectedRoundNumber);
  case ReportKind::Totals:
    return totalsPage();
  case ReportKind::CourseList:
    return courseList(COU);
  case ReportKind::CourseOnly:
  case ReportKind::ScoreCard:
    break;
  }
  // The name is copied before the pass starts, because each read overwrites COU; a filter
  // comparing with the buffer itself would match every record.
  return coursesNamed(COU, std::string(fieldText(COU.COURSENAME)));
}

} // namespace rl
