#pragma once
// ROUNDADD: the figures of one round from its score card and its course's
// hole pars. A hole is played when its strokes are not 0; only holes whose
// par is 3, 4 or 5 take part in the par figures, but every hole counts in
// the sums.
#include "records/course_record.h"
#include "records/round_record.h"
#include "stats/statistics.h"

namespace rl {

void ROUNDADD(const RoundRecord &round, const CourseRecord &course, RoundFigures &figures);

} // namespace rl
