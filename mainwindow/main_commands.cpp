// The statistics reset and recomputation the main window's commands share.
#include "mainwindow/main_commands.h"

#include "stats/overall_totals.h"

namespace rl {

void ZEROTOTALS(MainWindow &m) {
  ZEROTOTALS(m.figures.overall);
}

void RECOMPUTETOTALS(MainWindow &m) {
  if (m.state.rounds.ALLQUEUE.count() == 0)
    ZEROTOTALS(m);
  else
    TOTALS(m);
}

} // namespace rl
