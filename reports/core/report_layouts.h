#pragma once
// The eight reports' page layouts, in thousandths of an inch, with their
// values bound to the record buffers and figures the bands print from. Stored
// text is shown as the characters of the Windows set it is kept in.
#include "platform/report/layout.h"
#include "records/course_record.h"
#include "records/round_record.h"
#include "reports/core/report_kinds.h"
#include "stats/statistics.h"

#include <string>

namespace rl {

// What the bands print from; the layout keeps references to them.
struct ReportSources {
  const RoundRecord &RLG;
  const CourseRecord &COU;
  const Statistics &figures;
  std::string playerFile; // ROUNDLEDGERFILE, printed in the round lists' footers
};

report::ReportLayout reportLayout(ReportKind kind, const ReportSources &sources);

// One part of the program per Part of the layouts.
report::ReportLayout roundListLayout(ReportKind kind, const ReportSources &sources);
report::ReportLayout roundCardLayout(const ReportSources &sources);
report::ReportLayout blankCardLayout(const ReportSources &sources);
report::ReportLayout totalsLayout(const ReportSources &sources);
report::ReportLayout courseListLayout(const ReportSources &sources);
report::ReportLayout courseOnlyLayout(const ReportSources &sources);

} // namespace rl
