// Start-up's choice of the player file (CHOOSEPLAYERFILE): the one named on
// the command line (remembered once it opens, as Open does; a failure takes
// Open's path); else the one the settings entry remembers; else
// "Example.rlg" when it opens; else "Player1.RLG", which is created (and
// NEWFILE set) only when it does not exist, so a first start never replaces
// a file of that name.
#include "mainwindow/file_loads.h"
#include "mainwindow/main_commands.h"
#include "messages/error_check.h"
#include "platform/profile.h"
#include "recordfile/error_text.h"

namespace rl {

void CHOOSEPLAYERFILE(MainWindow &m) {
  ProgramState &s = m.state;
  Table &player = m.files.ROUNDLEDGER;
  s.NEWFILE = false;
  if (!m.givenPlayerFile.empty()) {
    // A name too long for the variable is refused as Open refuses it, and
    // start-up goes on with the remembered file rather than a cut name.
    if (m.givenPlayerFile.size() <= sizeof s.ROUNDLEDGERFILE) {
      setText(s.ROUNDLEDGERFILE, m.givenPlayerFile);
      return;
    }
    CHECKERROR("Can't Open File", err::InvalidFilename);
  }
  setText(s.ROUNDLEDGERFILE, readProfileString(kSettingsFile, kSettingsSection, kSettingsEntry));
  if (!isBlank(s.ROUNDLEDGERFILE)) return;

  setText(s.ROUNDLEDGERFILE, kExampleFile);
  player.close();
  m.files.namePlayerFile(s);
  if (player.open() == err::None) return;

  setText(s.ROUNDLEDGERFILE, kFirstPlayerFile);
  m.files.namePlayerFile(s);
  if (player.open() != err::FileNotFound) return;
  // "New File Opened" only for a file that was made.
  s.NEWFILE = CREATEPLAYERFILE(m, ExistingFile::Keep);
}

} // namespace rl
