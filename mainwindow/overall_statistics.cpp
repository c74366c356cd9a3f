// The overall pass on the program's files, the Totals window, and the
// Handicap Index and Statistics windows.
//
// TOTALS reads the player file in record-number order inside a transaction
// on it (under a course tab only that course's rounds), and the course
// records it needs from the course file by record number
// (stats/file_sources.h); CURRENTTAB is set to the selected tab on the way.
// The pass's sums are kept by course name, so that a change of tab or of one
// round needs no other pass while they hold what the file holds.
#include "handicap/window/handicap_window.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/main_steps.h"
#include "stats/file_sources.h"
#include "stats/golfer_window/statistics_window.h"
#include "stats/window/totals_window.h"

namespace rl {

void TOTALS(MainWindow &m) {
  ProgramState &s = m.state;
  s.CURRENTTAB = selectedTab(m);
  const std::string caption = tabCaption(m, s.CURRENTTAB);
  // The sums kept since the last pass, when they hold this tab's rounds as
  // the file holds them now, give the figures the pass would.
  if (m.figures.tally.covers(caption, s.CQUEUE)) {
    m.figures.overall = m.figures.tally.figures(caption);
    return;
  }
  CourseFileReader courses(m.files.COURSE, s.COU);
  // A course tab's pass reads only that course's rounds. A file opened only
  // for reading may be damaged past what the load could read: it is walked
  // whole, so that the pass stops where the load did.
  if (!sameText(caption, kAllTabText) && !s.PLAYERREADONLY) {
    PlayerFileCourseRounds rounds(m.files.ROUNDLEDGER, s.RLG, caption);
    overallPass(rounds, courses, s.CQUEUE, caption, s.RLG, s.COU, m.figures);
  } else {
    PlayerFileRounds rounds(m.files.ROUNDLEDGER, s.RLG);
    overallPass(rounds, courses, s.CQUEUE, caption, s.RLG, s.COU, m.figures);
  }
}

void followRoundChange(MainWindow &m, const RoundRecord *gone, const RoundRecord *added) {
  OverallTally &tally = m.figures.tally;
  CourseFileReader courses(m.files.COURSE, m.state.COU);
  RoundFigures figures;
  if (gone) tally.uncount(*gone, courses, m.state.COU, figures);
  if (added) tally.count(*added, courses, m.state.COU, figures);
}

void TOTALSWINDOW(MainWindow &m) {
  totalswin::showTotals(m.figures.overall);
}

// The windows read both files afresh through opens of their own, which share
// them with the main window's, so a player file open read-only works too.
void HANDICAPINDEXCOMMAND(MainWindow &m) {
  handicapwin::showHandicapIndex(m.files.ROUNDLEDGER.name(), m.files.COURSE.name());
}

void STATISTICSCOMMAND(MainWindow &m) {
  statisticswin::showStatistics(m.files.ROUNDLEDGER.name(), m.files.COURSE.name());
}

} // namespace rl
