#pragma once
// The pass of the course-list load: every course record after the
// placeholder that is marked deleted or has no name is deleted from the
// file; every other one is added to CQUEUE, in order of name and tee, and
// COURSENUMBER becomes the highest course number among them. Runs in a
// transaction on the course file, whose table is bound to state.COU.
#include "recordfile/table.h"
#include "records/program_state.h"

namespace rl {

// Returns the error that ended the pass (0 at the end of the file); a pass
// ended by damage (90) writes nothing.
int loadCourseQueue(ProgramState &state, Table &courseFile);

} // namespace rl
