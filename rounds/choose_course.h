#pragma once
// "Choose Golf Course" (CHOOSECOURSE): the course list, to pick the course
// and tee a new round was played on. "Okay" (or Enter, or a double click on
// a row) loads the highlighted course into the course buffer and opens the
// Add Round window on it; "Exit" and the system menu close the window
// without it, leaving the round buffer's course blank. A course that cannot
// be read is reported and the window closes without it too.
#include "platform/ui/layout.h"
#include "platform/ui/list_format.h"
#include "recordfile/table.h"
#include "records/program_state.h"

#include <functional>

namespace rl {

namespace choosecourse {
inline constexpr int CHOOSECOURSELIST = 1;
inline constexpr int OKAY = 2;
inline constexpr int CANCEL = 3; // "Exit"

// The window's layout; the list shows CQUEUE through its format. The
// score-card report's course choice has the same window.
ui::Layout chooseCourseLayout();
} // namespace choosecourse

// Runs the window over the course list: "Okay" (or Enter, or a double
// click on a row) reads the highlighted course into the course file's
// buffer, runs `chosen` with its entry and closes (a failed read is
// reported and the window closes without running it); "Exit" and the system menu close it.
void runCourseChoice(const CourseQueue &courses, Table &courseFile,
                     const std::function<void(const CourseQueueEntry &)> &chosen);

// The course file's table reads the chosen course into the course buffer
// (state.COU); SAVEROUND is the outcome of the Add Round window, or 0.
void CHOOSECOURSE(ProgramState &state, Table &courseFile);

} // namespace rl
