// The shown round; see display_selection.h.
#include "mainwindow/display_selection.h"

#include "mainwindow/course_tabs.h"
#include "mainwindow/list_formats.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/photo_box.h"
#include "messages/error_check.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"
#include "stats/round_statistics.h"

namespace rl {

using mainwin::GOLFLIST;

namespace {
// The figures that need the course's pars; hidden for a round without one.
constexpr int kParFigures[] = {mainwin::COU_RATING, mainwin::REAGLES, mainwin::RBIRDIES,
                               mainwin::RPARS,      mainwin::RBOGIES, mainwin::RPAR3,
                               mainwin::RPAR4,      mainwin::RPAR5};
} // namespace

void DISPLAYSELECTION(MainWindow &m) {
  ProgramState &s = m.state;
  RoundLists &lists = s.rounds;
  if (lists.ALLQUEUE.empty()) {
    // No round to show: the round panel and the photo box must not keep
    // those of another file's round, nor the par of the last course read.
    m.figures.round = RoundFigures{};
    clearRecord(s.COU);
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
  // A round whose course is gone has no pars: the course buffer must not
  // keep the last course read, or its pars would be shown and counted.
  const std::size_t course = lastCourseOf(s.CQUEUE, s.RLG);
  if (course)
    m.files.COURSE.get(s.CQUEUE.at(course).POINTER);
  else
    clearRecord(s.COU);
  for (const int figure : kParFigures)
    m.window.hide(figure, course == 0);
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
