// The round commands: New, Edit and Delete, and the save of the shown round.
// The round windows (rounds/) and the confirmation (courses/) only edit the
// record buffer or answer through SAVEROUND and RDELETE; every file operation
// on rounds happens here.
#include "mainwindow/main_commands.h"

#include "messages/notices.h"

namespace rl {

void NEWROUNDCOMMAND(MainWindow &m) {
  if (m.state.CQUEUE.count() == 0) {
    NOCOURSES();
    return;
  }
  NOTAVAILABLE("Add Round");
}

void EDITROUNDCOMMAND(MainWindow &m) {
  if (m.state.rounds.ALLQUEUE.count() == 0) {
    NOROUNDS();
    return;
  }
  NOTAVAILABLE("Edit Round");
}

void DELETEROUNDCOMMAND(MainWindow &m) {
  if (m.state.rounds.ALLQUEUE.count() == 0) {
    NOROUNDS();
    return;
  }
  NOTAVAILABLE("Delete Round");
}

// Until the round storage is written nothing is saved; the commands that
// save through it have said by then that they are not available.
void SAVERECORD(MainWindow &) {}

} // namespace rl
