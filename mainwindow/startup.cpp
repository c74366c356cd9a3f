// Start-up after the main window has opened: the first tab and list order,
// the player file and both lists, the splash and the first-time notice.
#include "mainwindow/main_commands.h"
#include "mainwindow/main_controls.h"
#include "messages/notices.h"
#include "platform/text.h"

namespace rl {

void STARTUP(MainWindow &m) {
  setText(m.state.CURRENTTEXT, kAllTabText);
  m.window.setValue(mainwin::SHEET, Decimal(1));
  m.state.setListOrder(ListOrder::Course);
  m.state.NEWFILE = false;
  CHOOSEPLAYERFILE(m);
  OPENCOURSE(m);
  OPENROUNDLEDGER(m);
  GOLFSPLASH();
  if (m.state.NEWFILE) {
    NEWFILEOPENED();
    m.state.NEWFILE = false;
  }
}

} // namespace rl
