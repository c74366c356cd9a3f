#pragma once
// The window "Course Ratings": for the tee highlighted in the course list
// (each course record is one tee), its Course Rating, Slope Rating and the
// stroke index of every hole, kept in the course file's RATINGS table, and
// the Course Rating and Slope Rating of its front and back nine, kept in its
// NINERATINGS table (a nine-hole round counts only on a rated nine). Only a
// table whose ratings changed is written.
//
// The fields are untouched ("Save" disabled) until the player enters one.
// Changed ratings are saved when another entry is chosen, and the player is
// asked whether to save them when the window is left. A save that is refused
// (values out of range, a stroke index given twice, a read-only course
// file) or fails says why and keeps what was typed, with the tee still
// highlighted. Saving with every field blank removes the tee's ratings (the
// 18-hole ones and a nine's each on their own).
#include "records/data_files.h"
#include "records/program_state.h"

namespace rl::ratingswin {

// Precondition: CQUEUE is loaded from files.COURSE. The course buffer
// state.COU is the same afterwards as before.
void COURSERATINGS(ProgramState &state, DataFiles &files);

} // namespace rl::ratingswin
