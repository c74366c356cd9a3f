// The course commands: the course window ("Course" button, "Edit/Add
// Course") on the course list, then everything that depends on the courses
// again; and the ratings window ("Ratings...").
#include "mainwindow/main_commands.h"

#include "courses/course_window.h"
#include "courses/ratings_window.h"
#include "mainwindow/main_controls.h"
#include "records/data_files.h"

namespace rl {

void COURSECOMMAND(MainWindow &m) {
  coursewin::COURSE2(m.state, m.files.COURSE);
  // The loads carry the window's changes everywhere: the course list drops
  // the versions saves replaced, and every round takes its course's name,
  // tee and par as they are now (or "Deleted"), with the tabs, the figures
  // and the pars of the shown round following. The round shown before stays
  // shown, under "ALL".
  // Without a player file (none would open) there are no rounds to follow.
  const std::int32_t shown = m.state.CURRENTPOINTER;
  const bool rounds = m.files.ROUNDLEDGER.isOpen();
  OPENCOURSE(m);
  if (rounds) OPENROUNDLEDGER(m);
  const std::size_t row =
      m.state.rounds.ALLQUEUE.find([shown](const AllQueueEntry &e) { return e.POINTER == shown; });
  if (row != 0) {
    m.window.select(mainwin::GOLFLIST, row);
    DISPLAYSELECTION(m);
  }
  m.window.display();
}

void RATINGSCOMMAND(MainWindow &m) {
  ratingswin::COURSERATINGS(m.state, m.files);
}

} // namespace rl
