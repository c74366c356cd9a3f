// The photo commands: view a slot of the shown round in "Display Graphic",
// or give a slot a new picture file and save the round.
#include "mainwindow/main_commands.h"

#include "messages/notices.h"

namespace rl {

void VIEWPHOTOCOMMAND(MainWindow &m, int slot, bool saveAfter) {
  m.state.GRAPHICNUMBER = static_cast<std::int16_t>(slot);
  NOTAVAILABLE("Display Graphic");
  if (saveAfter) SAVERECORD(m);
}

void PICKPHOTOCOMMAND(MainWindow &m, int slot) {
  m.state.GRAPHICNUMBER = static_cast<std::int16_t>(slot);
  NOTAVAILABLE("Pick a Graphic File");
}

} // namespace rl
