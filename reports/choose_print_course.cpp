// The score card's course choice; see choose_print_course.h.
#include "reports/choose_print_course.h"

#include "platform/ui/window.h"
#include "records/data_files.h"
#include "reports/report_run.h"
#include "rounds/choose_course.h"

namespace rl {

void CHOOSEPRINTCOURSE(ProgramState &s, DataFiles &files, const Statistics &figures) {
  using namespace choosecourse;
  ui::Window window(chooseCourseLayout());
  const auto rows = courseRows(s.CQUEUE);
  window.setListSource(CHOOSECOURSELIST, &rows);
  const auto print = [&] {
    // With an empty course list there is no course to print a card of.
    const std::size_t row = window.selectedRow(CHOOSECOURSELIST);
    if (row >= 1 && row <= s.CQUEUE.count()) {
      files.COURSE.get(s.CQUEUE.at(row).POINTER);
      s.PRINTED = true;
      SCORECARDREPORT(s, files, figures);
    }
    window.close();
  };
  while (auto e = window.nextEvent()) {
    switch (e->kind) {
    case ui::EventKind::Open:
      window.setIcon("ghole.ico");
      window.select(CHOOSECOURSELIST, 1);
      window.focus(CHOOSECOURSELIST);
      break;
    case ui::EventKind::AlertKey:
      if (e->control == CHOOSECOURSELIST) print();
      break;
    case ui::EventKind::Accepted:
      if (e->control == OKAY) print();
      if (e->control == CANCEL) window.close();
      break;
    default:
      break;
    }
  }
}

} // namespace rl
