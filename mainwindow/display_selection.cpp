// The shown round; see display_selection.h.
#include "mainwindow/display_selection.h"

#include "mainwindow/course_tabs.h"
#include "mainwindow/list_formats.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/photo_box.h"
#include "messages/error_check.h"
#include "records/round_rules.h"
#include "stats/round_statistics.h"

namespace rl {

using mainwin::GOLFLIST;

void DISPLAYSELECTION(MainWindow &m) {
  ProgramState &s = m.state;
  RoundLists &lists = s.rounds;
  if (lists.ALLQUEUE.empty()) {
    // No round to show: the round panel and the photo box must not keep
    // those of another file's round.
    m.figures.round = RoundFigures{};
    m.window.display();
    REFRESHPHOTOBOX(m);
    return;
  }
  const std::size_t row = m.window.selectedRow(GOLFLIST);
  if (row >= 1 && row <= lists.shownCount()) s.CURRENTPOINTER = lists.shownPointer(row);
  if (lists.shownCount() == 0 && !sameText(fieldText(s.CURRENTTEXT), kAllTabText)) {
    DELETECOURSE(m);
    m.window.setValue(mainwin::SHEET, Decimal(1));
  }

  m.files.ROUNDLEDGER.get(s.CURRENTPOINTER);
  CHECKERROR("Can't Select Roundledger");
  if (const std::size_t course = lastCourseOf(s.CQUEUE, s.RLG))
    m.files.COURSE.get(s.CQUEUE.at(course).POINTER);
  ROUNDADD(s.RLG, s.COU, m.figures.round);
  s.CURRENTRECORD = s.RLG;
  m.window.setListFormat(GOLFLIST, std::string(roundListFormat(s.LISTBYSCORE)));
  m.window.display();
  REFRESHPHOTOBOX(m);
}

void LISTSELECTION(MainWindow &m) {
  DISPLAYSELECTION(m);
}

} // namespace rl
