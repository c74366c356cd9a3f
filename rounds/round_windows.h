#pragma once
// The two score card windows (round_card.h). Both edit the round buffer
// (state.RLG) in place and answer through SAVEROUND: 1 when the player left
// with Save, 0 after Cancel or the system menu. Help opens the round-entry
// page and leaves the window open. Nothing is written to a file here.
#include "records/program_state.h"

namespace rl {

// "Add Round" on the chosen course-list entry, whose course record is in
// the course buffer. Save fills the course's number, name, tee and par
// value, the score and the holes played with their par.
void NEWROUND(ProgramState &state, const CourseQueueEntry &chosen);

// "Edit Round" on the round in the round buffer. `course` is the round's
// course record, or nullptr when the course list has none for it (no pars
// are shown then). Save derives the score, and from the course the holes
// played and their par, as the Add Round window does; without the course
// the holes are counted and their par kept as stored.
void EDITROUND(ProgramState &state, const CourseRecord *course);

} // namespace rl
