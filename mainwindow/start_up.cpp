// Start-up and shut-down; see start_up.h.
#include "mainwindow/start_up.h"

#include "mainwindow/file_loads.h"
#include "mainwindow/main_controls.h"
#include "messages/notices.h"
#include "platform/profile.h"
#include "recordfile/error_text.h"

namespace rl {

namespace {

// The remembered player file, or the first one: "Example.rlg" when it
// opens, else "Player1.RLG", created when it does not exist yet.
void chooseFirstPlayerFile(MainContext &m) {
  ProgramState &s = m.state;
  setText(s.ROUNDLEDGERFILE, readProfileString(kSettingsFile, kSettingsSection, kSettingsEntry));
  s.NEWFILE = false;
  if (!isBlank(s.ROUNDLEDGERFILE)) return;

  setText(s.ROUNDLEDGERFILE, kExampleFile);
  m.ROUNDLEDGER.close();
  m.namePlayerFile();
  if (m.ROUNDLEDGER.open() == err::None) return;

  setText(s.ROUNDLEDGERFILE, kFirstPlayerFile);
  m.namePlayerFile();
  if (m.ROUNDLEDGER.open() != err::FileNotFound) return;
  CREATEPLAYERFILE(m);
  s.NEWFILE = true;
}

} // namespace

void STARTUP(MainContext &m) {
  ProgramState &s = m.state;
  setText(s.CURRENTTEXT, kAllTabText);
  m.window.setValue(mainwin::SHEET, Decimal(1));
  s.setListOrder(ListOrder::Course);
  m.window.display(mainwin::LISTBYSCORE);

  chooseFirstPlayerFile(m);
  OPENCOURSE(m);
  OPENROUNDLEDGER(m);
  GOLFSPLASH();
  if (s.NEWFILE) {
    NEWFILEOPENED();
    s.NEWFILE = false;
  }
}

void SHUTDOWN(MainContext &m) {
  m.ROUNDLEDGER.close();
  m.COURSE.close();
}

} // namespace rl
