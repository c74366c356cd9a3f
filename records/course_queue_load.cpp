// The pass of the course-list load; see course_queue_load.h.
#include "records/course_queue_load.h"

#include "records/data_files.h"
#include "records/round_rules.h"

#include <algorithm>

namespace rl {

void loadCourseQueue(ProgramState &s, Table &course) {
  s.CQUEUE.free();
  s.COURSENUMBER = 0;
  passOverRecords(course, [&] {
    if (purgedAtLoad(s.COU)) {
      course.erase();
      return;
    }
    s.COURSENUMBER = std::max(s.COURSENUMBER, s.COU.NUMBER);
    s.CQUEUE.add(makeCourseQueueEntry(s.COU, course.pointer()));
  });
}

} // namespace rl
