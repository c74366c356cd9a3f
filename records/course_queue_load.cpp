// The pass of the course-list load; see course_queue_load.h.
#include "records/course_queue_load.h"

#include "records/data_files.h"
#include "records/round_rules.h"

#include <algorithm>

namespace rl {

int loadCourseQueue(ProgramState &s, Table &course) {
  s.CQUEUE.free();
  s.COURSENUMBER = 0;
  return passOverRecords(course, [&] {
    if (purgedAtLoad(s.COU)) {
      course.erase();
      return;
    }
    // Copied out: std::max takes references, and the packed field may be
    // misaligned.
    s.COURSENUMBER = std::max(std::int32_t{s.COURSENUMBER}, std::int32_t{s.COU.NUMBER});
    s.CQUEUE.add(makeCourseQueueEntry(s.COU, course.pointer()));
  });
}

} // namespace rl
