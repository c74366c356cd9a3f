// The course choice of a new round; see choose_course.h.
#include "rounds/choose_course.h"

#include "courses/course_list.h"
#include "messages/error_check.h"
#include "platform/ui/window.h"
#include "rounds/round_windows.h"

namespace rl {

namespace choosecourse {

// Builds the course window and runs its event loop, which hands the picked entry to a callback
// once its record has been read. What follows the choice is left to that callback; for a new round
// it opens the round card. List rows and queue entries both count from 1, so a selected row serves
// directly as the queue position.
ui::Layout chooseCourseLayout() {
  ui::Layout l("Choose Golf Course", {260, 125});
  l.font({"MS Sans Serif", 8, ui::kPlain}).icon("ghole.ico").systemMenu();
  l.list({5, 5, 250, 65}, CHOOSECOURSELIST)
      .listFormat(kCourseListFormat)
      .statusHint("Course Names")
      .alert({ui::Key::Enter, ui::Key::MouseDouble})
      .use("?CHOOSECOURSELIST");
  const ui::FontSpec caption{"", 6, ui::kBold};
  l.button("Okay", {80, 80, 33, 37}, OKAY)
      .withIcon("check3.ICO")
      .tooltip("Okay")
      .withFont(caption)
      .use("?OKAY");
  l.button("Exit", {140, 80, 33, 37}, CANCEL)
      .withIcon("cancel4.ICO")
      .tooltip("Cancel")
      .withFont(caption)
      .use("?CANCEL");
  return l;
}

} // namespace choosecourse

using namespace choosecourse;

void runCourseChoice(const CourseQueue &courses, Table &courseFile,
                     const std::function<void(const CourseQueueEntry &)> &chosen) {
  ui::Window window(chooseCourseLayout());
  const auto rows = courseListRows(courses);
  // The window gets a pointer to rows, so they must stay alive and in place until the loop ends.
  window.setListSource(CHOOSECOURSELIST, &rows);
  const auto choose = [&] {
    const std::size_t row = window.selectedRow(CHOOSECOURSELIST);
    if (row == 0) return window.close(); // nothing to choose: nothing is done
    const CourseQueueEntry entry = courses.at(row);
    // The read comes before chosen, because the round card takes its pars from the course buffer.
    const int error = courseFile.get(entry.POINTER);
    CHECKERROR("Can't Get Course");
    // Without its record the card would show another course's pars: the
    // window closes without it.
    if (error == 0) chosen(entry);
    // Reached only after chosen returns, so this window is not closed until the round card is
    // done.
    window.close();
  };
  while (auto e = window.nextEvent()) {
    switch (e->kind) {
    case ui::EventKind::Open:
      window.select(CHOOSECOURSELIST, 1);
      window.focus(CHOOSECOURSELIST);
      break;
    case ui::EventKind::AlertKey:
      if (e->control == CHOOSECOURSELIST) choose();
      break;
    case ui::EventKind::Accepted:
      if (e->control == OKAY) choose();
      if (e->control == CANCEL) window.close();
      break;
    default:
      break;
    }
  }
}

void CHOOSECOURSE(ProgramState &s, Table &courseFile) {
  // Cleared here because leaving without a choice never reaches the round card, which otherwise
  // resets it; an earlier round's answer would remain.
  s.SAVEROUND = false;
  runCourseChoice(s.CQUEUE, courseFile,
                  [&s](const CourseQueueEntry &chosen) { NEWROUND(s, chosen); });
}

} // namespace rl
