// The course command ("Course" button, "Edit/Add Course"): the course window
// on the course list, then the figures and the shown round again, since
// saved courses change the pars the statistics use.
#include "mainwindow/main_commands.h"

#include "messages/notices.h"

namespace rl {

void COURSECOMMAND(MainWindow &m) {
  NOTAVAILABLE("Add or Edit Golf Course");
  RECOMPUTETOTALS(m);
  DISPLAYSELECTION(m);
  m.window.display();
}

} // namespace rl
