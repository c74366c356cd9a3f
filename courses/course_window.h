#pragma once
// The course window "Add or Edit Golf Course" (COURSE2): the course list at
// the bottom, the highlighted course in the fields above, and New, Save,
// Delete, Exit and Help. The course file and CQUEUE reflect every save and
// deletion when it returns; the course buffer holds the last course shown.
//
// States: showing a stored course, or a new course pending (a blank entry at
// the end of the list, "New" disabled); and, across both, untouched ("Save"
// disabled) or touched (a course field was entered: "Save" enabled, and the
// course is saved when another entry is chosen). The highlighted entry is
// always the course in the fields.
#include "recordfile/table.h"
#include "records/program_state.h"

namespace rl::coursewin {

// Precondition: CQUEUE is loaded and COURSENUMBER holds the highest course
// number in use. The course file's table is bound to state.COU.
void COURSE2(ProgramState &state, Table &courseFile);

} // namespace rl::coursewin
