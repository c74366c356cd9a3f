// The overall pass: each round read is counted in the tally of its tab
// (filter, course lookup, per-round figures, sums), and the means are made
// of the tally's sums.
#include "stats/overall_totals.h"

#include "records/data_files.h"

namespace rl {

void ZEROTOTALS(OverallFigures &figures) {
  figures = OverallFigures{};
}

void overallPass(RoundSource &rounds, CourseReader &courses, const CourseQueue &CQUEUE,
                 std::string_view tabCaption, RoundRecord &round, CourseRecord &course,
                 Statistics &statistics) {
  OverallTally &tally = statistics.tally;
  tally.restart(tabCaption, CQUEUE);
  rounds.begin();
  forEachPastPlaceholder([&] { return rounds.next(round); },
                         [&] { tally.count(round, courses, course, statistics.round); });
  rounds.end();
  tally.finish(course);
  statistics.overall = tally.figures(tabCaption);
}

} // namespace rl
