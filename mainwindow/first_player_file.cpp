// Start-up's choice of the player file (CHOOSEPLAYERFILE): the one the
// settings entry remembers; else "Example.rlg" when it opens; else
// "Player1.RLG", which is created (and NEWFILE set) only when it does not
// exist, so a first start never replaces a file of that name.
#include "mainwindow/file_loads.h"
#include "mainwindow/main_commands.h"
#include "platform/profile.h"
#include "recordfile/error_text.h"

namespace rl {

void CHOOSEPLAYERFILE(MainWindow &m) {
  ProgramState &s = m.state;
  Table &player = m.files.ROUNDLEDGER;
  setText(s.ROUNDLEDGERFILE, readProfileString(kSettingsFile, kSettingsSection, kSettingsEntry));
  s.NEWFILE = false;
  if (!isBlank(s.ROUNDLEDGERFILE)) return;

  setText(s.ROUNDLEDGERFILE, kExampleFile);
  player.close();
  m.files.namePlayerFile(s);
  if (player.open() == err::None) return;

  setText(s.ROUNDLEDGERFILE, kFirstPlayerFile);
  m.files.namePlayerFile(s);
  if (player.open() != err::FileNotFound) return;
  CREATEPLAYERFILE(m);
  s.NEWFILE = true;
}

} // namespace rl
