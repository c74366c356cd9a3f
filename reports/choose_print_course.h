#pragma once
// CHOOSEPRINTCOURSE: the course choice of the blank score card, in the
// window of the round's course choice (rounds/choose_course.h). "Okay"
// (Enter, a double click) reads the highlighted course into the course
// buffer, sets PRINTED and runs the score card; "Exit" and closing the
// window print nothing.
namespace rl {

struct DataFiles;
struct ProgramState;
struct Statistics;

void CHOOSEPRINTCOURSE(ProgramState &state, DataFiles &files, const Statistics &figures);

} // namespace rl
