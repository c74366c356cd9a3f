// The report commands. A report run opens the files it needs, counts itself
// as their user and closes each when its count returns to 0; the main window
// then reopens and reloads the files the run closed.
#include "mainwindow/main_commands.h"

#include "reports/choose_print_course.h"
#include "reports/report_run.h"

namespace rl {

void COURSEREPORTCOMMAND(MainWindow &m) {
  COURSEREPORT(m.state, m.files, m.figures);
  OPENROUNDLEDGER(m);
}

void DATEREPORTCOMMAND(MainWindow &m) {
  DATEREPORT(m.state, m.files, m.figures);
  OPENROUNDLEDGER(m);
}

void SCOREREPORTCOMMAND(MainWindow &m) {
  SCOREREPORT(m.state, m.files, m.figures);
  OPENROUNDLEDGER(m);
}

void ROUNDREPORTCOMMAND(MainWindow &m) {
  ROUNDREPORT(m.state, m.files, m.figures);
  OPENCOURSE(m);
  OPENROUNDLEDGER(m);
}

void TOTALSREPORTCOMMAND(MainWindow &m) {
  TOTALSREPORT(m.state, m.files, m.figures);
  OPENCOURSE(m);
}

void COURSELISTREPORTCOMMAND(MainWindow &m) {
  COURSELISTREPORT(m.state, m.files, m.figures);
  OPENCOURSE(m);
}

void COURSEONLYREPORTCOMMAND(MainWindow &m) {
  COURSEONLYREPORT(m.state, m.files, m.figures);
  OPENCOURSE(m);
}

// CHOOSEPRINTCOURSE sets PRINTED when it printed a score card.
void SCORECARDCOMMAND(MainWindow &m) {
  m.state.PRINTED = false;
  CHOOSEPRINTCOURSE(m.state, m.files, m.figures);
  if (m.state.PRINTED) OPENCOURSE(m);
}

} // namespace rl
