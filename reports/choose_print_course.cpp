// The score card's course choice; see choose_print_course.h.
#include "reports/choose_print_course.h"

#include "records/data_files.h"
#include "reports/report_run.h"
#include "rounds/choose_course.h"

namespace rl {

void CHOOSEPRINTCOURSE(ProgramState &s, DataFiles &files, const Statistics &figures) {
  runCourseChoice(s.CQUEUE, files.COURSE, [&](const CourseQueueEntry &) {
    s.PRINTED = true;
    RUNREPORT(ReportKind::ScoreCard, s, files, figures);
  });
}

} // namespace rl
