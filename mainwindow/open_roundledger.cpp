// The player-file load (OPENROUNDLEDGER, described in file_loads.h) and the
// making of a new player file.
//
// Re-linking copies each round's course name, tee and par value from its
// course; a round whose copy is already current is not written again, so a
// load rewrites only the rounds whose course changed since the last one.
#include "mainwindow/course_tabs.h"
#include "mainwindow/display_selection.h"
#include "mainwindow/file_loads.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/main_layout.h"
#include "messages/error_check.h"
#include "platform/profile.h"
#include "recordfile/error_text.h"
#include "records/round_rules.h"

#include <cstring>

namespace rl {

namespace {

void relink(MainWindow &m) {
  RoundRecord &round = m.state.RLG;
  const RoundRecord before = round;
  if (relinkToCourse(round, m.state.CQUEUE) && std::memcmp(&before, &round, sizeof round) != 0)
    m.files.ROUNDLEDGER.put();
}

void loadRounds(MainWindow &m) {
  ProgramState &s = m.state;
  s.rounds.ALLQUEUE.free();
  s.rounds.TABQUEUE.free();
  Table &player = m.files.ROUNDLEDGER;
  passOverRecords(player, [&] {
    if (purgedAtLoad(s.RLG)) {
      player.erase();
      return;
    }
    relink(m);
    addCourseName(s);
    s.rounds.ALLQUEUE.append(makeAllQueueEntry(s.RLG, player.pointer()));
  });
  // A stable sort of the rounds in file order puts each after the entries of
  // equal key before it, as INSERTQUEUE adding them one by one would.
  s.rounds.ALLQUEUE.sort();
}

} // namespace

void OPENROUNDLEDGER(MainWindow &m) {
  ProgramState &s = m.state;
  m.window.setCaption(mainWindowTitle(fieldText(s.ROUNDLEDGERFILE)));
  s.rounds.showAll();
  setText(s.CURRENTTEXT, kAllTabText);
  FEEDROUNDLIST(m);
  REMOVECOURSETABS(m);

  m.files.ROUNDLEDGER.close();
  m.files.namePlayerFile(m.state);
  if (const int error = m.files.ROUNDLEDGER.open();
      error != err::None && error != err::FileAlreadyOpen) {
    m.window.post(ui::EventKind::Accepted, mainwin::ITEM_NEW_PLAYER_FILE);
    return;
  }
  // The full name, so the next start finds the file from any folder.
  writeProfileString(kSettingsFile, kSettingsSection, kSettingsEntry, m.files.ROUNDLEDGER.name());

  loadRounds(m);
  CREATECOURSETABS(m);
  s.CURRENTTAB = mainwin::ALL;
  FEEDROUNDLIST(m);
  RECOMPUTETOTALS(m);
  m.window.select(mainwin::GOLFLIST, 1);
  DISPLAYSELECTION(m);
}

void CREATEPLAYERFILE(MainWindow &m) {
  m.files.ROUNDLEDGER.close();
  m.files.namePlayerFile(m.state);
  createWithPlaceholder(m.files.ROUNDLEDGER, m.state.RLG, placeholderRound(currentStamp()),
                        checkAndGoOn);
  m.files.ROUNDLEDGER.close();
}

} // namespace rl
