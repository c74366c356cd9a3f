// The report commands. A report run opens the files it needs, counts itself
// as their user and closes each when its count returns to 0; the main window
// then reopens and reloads the files the run closed.
#include "mainwindow/main_commands.h"

#include "messages/notices.h"

namespace rl {

void COURSEREPORTCOMMAND(MainWindow &m) {
  NOTAVAILABLE("Print Rounds by Course");
  OPENROUNDLEDGER(m);
}

void DATEREPORTCOMMAND(MainWindow &m) {
  NOTAVAILABLE("Print Rounds by Date");
  OPENROUNDLEDGER(m);
}

void SCOREREPORTCOMMAND(MainWindow &m) {
  NOTAVAILABLE("Print Rounds by Score");
  OPENROUNDLEDGER(m);
}

void ROUNDREPORTCOMMAND(MainWindow &m) {
  NOTAVAILABLE("Print Selected Round Data");
  OPENCOURSE(m);
  OPENROUNDLEDGER(m);
}

void TOTALSREPORTCOMMAND(MainWindow &m) {
  NOTAVAILABLE("Print Totals");
  OPENCOURSE(m);
}

void COURSELISTREPORTCOMMAND(MainWindow &m) {
  NOTAVAILABLE("Print Course List");
  OPENCOURSE(m);
}

void COURSEONLYREPORTCOMMAND(MainWindow &m) {
  NOTAVAILABLE("Print Selected Course");
  OPENCOURSE(m);
}

// CHOOSEPRINTCOURSE sets PRINTED when it printed a score card.
void SCORECARDCOMMAND(MainWindow &m) {
  m.state.PRINTED = false;
  NOTAVAILABLE("Print Score Card for Course");
  if (m.state.PRINTED) OPENCOURSE(m);
}

} // namespace rl
