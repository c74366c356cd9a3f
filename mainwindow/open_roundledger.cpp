// The player-file load (OPENROUNDLEDGER, described in file_loads.h) and the
// making of a new player file.
//
// Re-linking copies each round's course name, tee and par value from its
// course; a round whose copy is already current is not written again, so a
// load rewrites only the rounds whose course changed since the last one.
#include "mainwindow/course_tabs.h"
#include "mainwindow/display_selection.h"
#include "mainwindow/file_loads.h"
#include "mainwindow/file_trouble.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/main_layout.h"
#include "messages/message_box.h"
#include "platform/profile.h"
#include "recordfile/error_text.h"
#include "recordfile/table_name.h"
#include "records/round_rules.h"
#include "stats/background_tally.h"
#include "stats/file_sources.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace rl {

namespace {

// False when the re-linked round had to be written back and could not be.
bool relink(MainWindow &m, const CourseIndex &courses) {
  RoundRecord &round = m.state.RLG;
  const CourseLink before = CourseLink::of(round); // all that re-linking changes
  return !relinkToCourse(round, courses) || CourseLink::of(round) == before ||
         m.files.ROUNDLEDGER.put() == 0;
}

// The full pass; the error that ended it (0 at the end of the file). The
// rounds are counted into the overall sums on the way, as they are left in
// the file, so that the figures of every tab need no other pass; when the
// file may hold something else (read only, so not re-linked, or a write or
// the commit failed) the sums are not used.
int loadRounds(MainWindow &m) {
  ProgramState &s = m.state;
  s.rounds.ALLQUEUE.free();
  s.rounds.TABQUEUE.free();
  Table &player = m.files.ROUNDLEDGER;
  const bool writing = !s.PLAYERREADONLY;
  // Every record but the placeholder is a round to list, but for the few
  // the load purges.
  s.rounds.ALLQUEUE.reserve(static_cast<std::size_t>(std::max(player.records() - 1, 0)));
  const CourseIndex courses(s.CQUEUE);
  OverallTally &tally = m.figures.tally;
  tally.restart(kAllTabText, s.CQUEUE);
  CourseFileReader courseRecords(m.files.COURSE, s.COU);
  bool asInFile = writing;
  // The counting goes on beside the walk, on a thread of its own.
  const std::unique_ptr<BackgroundTally> counting =
      writing ? BackgroundTally::start(tally, courseRecords, s.CQUEUE, s.COU, m.figures.round)
              : nullptr;
  beginTransaction(player);
  const int ended = readPastPlaceholder(player, [&] {
    if (purgedAtLoad(s.RLG)) {
      if (writing) player.erase();
      return;
    }
    if (writing)
      asInFile = relink(m, courses) && asInFile;
    else
      relinkToCourse(s.RLG, courses);
    addCourseName(s);
    s.rounds.ALLQUEUE.append(makeAllQueueEntry(s.RLG, player.pointer()));
    if (!asInFile) return;
    if (counting)
      counting->count(s.RLG);
    else
      tally.count(s.RLG, courseRecords, s.COU, m.figures.round);
  });
  // A pass that met a damaged page writes nothing: what it purged and
  // re-linked before the damage is dropped with the failure.
  if (ended == err::FileSystemError)
    abandonTransaction(player);
  else if (endTransaction(player) != 0)
    asInFile = false;
  // A stable sort of the rounds in file order puts each after the entries of
  // equal key before it, as INSERTQUEUE adding them one by one would. The
  // last rounds are counted meanwhile.
  s.rounds.ALLQUEUE.sort();
  if (counting) counting->finish();
  if (!asInFile || ended != 0) tally.forget();
  return ended;
}

void showReadOnlyInTitle(MainWindow &m) {
  if (m.state.PLAYERREADONLY)
    m.window.setCaption(mainWindowTitle(fieldText(m.state.ROUNDLEDGERFILE)) + " - read-only");
}

// Opens the player file for reading and writing, or only for reading when
// it cannot be written (read-only file or folder), which the title shows
// and a notice explains once per file and run. 0 or the open's error.
int openPlayerFile(MainWindow &m, const std::string &path) {
  Table &player = m.files.ROUNDLEDGER;
  m.state.PLAYERREADONLY = false;
  // An empty file holds no rounds; opening it would write an empty record
  // file into it. It is named for what it is, and left as it is.
  if (playerFileIsEmpty(path)) return err::FileNotFound;
  int error = player.open();
  if (error == err::AccessDenied && readableButNotWritable(path)) {
    error = player.open(openmode::ReadOnly | openmode::DenyNone);
    if (error == err::None) {
      m.state.PLAYERREADONLY = true;
      showReadOnlyInTitle(m);
      if (std::exchange(m.state.PLAYERREADONLYTOLD, path) != path)
        tellReadOnly("player file", path);
    }
  }
  return error == err::FileAlreadyOpen ? err::None : error;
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
  // The full name in every message, as the course file's are.
  const std::string path =
      completePath(trimmedName(m.files.ROUNDLEDGER.name()), m.files.ROUNDLEDGER.fileSystem());
  const bool toldNotCreated = std::exchange(s.PLAYERNOTCREATED, false);
  if (const int error = openPlayerFile(m, path)) {
    // Say why, then offer New under a name that is not this file's, so that
    // a Save in the dialog can never replace the file that would not open.
    if (!toldNotCreated || error != err::FileNotFound)
      MESSAGE({playerFileProblem(path, error), "Can't Open Player File", MessageIcon::Exclamation});
    setText(s.ROUNDLEDGERFILE, freshPlayerFileName(std::string(trimmedText(s.ROUNDLEDGERFILE))));
    m.window.setCaption(mainWindowTitle("")); // no player file is open
    m.window.post(ui::EventKind::Accepted, mainwin::ITEM_NEW_PLAYER_FILE);
    return;
  }
  showReadOnlyInTitle(m);
  // A player file in another folder brings its own course file.
  if (CHOOSECOURSEFILE(m)) OPENCOURSE(m);
  // The full name, so the next start finds the file from any folder.
  writeProfileString(kSettingsFile, kSettingsSection, kSettingsEntry, m.files.ROUNDLEDGER.name());

  if (loadRounds(m) == err::FileSystemError) {
    // A damaged page: keep what was read, and write nothing over the damage.
    tellPlayerFileDamaged(path);
    m.files.ROUNDLEDGER.close();
    m.files.ROUNDLEDGER.open(openmode::ReadOnly | openmode::DenyNone);
    s.PLAYERREADONLY = true;
    showReadOnlyInTitle(m);
  }
  CREATECOURSETABS(m);
  s.CURRENTTAB = mainwin::ALL;
  FEEDROUNDLIST(m);
  RECOMPUTETOTALS(m);
  m.window.select(mainwin::GOLFLIST, 1);
  DISPLAYSELECTION(m);
}

bool CREATEPLAYERFILE(MainWindow &m, ExistingFile existing) {
  Table &player = m.files.ROUNDLEDGER;
  player.close();
  m.files.namePlayerFile(m.state);
  const std::string path = completePath(trimmedName(player.name()), player.fileSystem());
  // An empty file of the name holds nothing: the new file takes its place.
  if (playerFileIsEmpty(path)) existing = ExistingFile::Replace;
  const int error = createWithPlaceholder(player, m.state.RLG, placeholderRound(currentStamp()),
                                          tellCreateFailure("player file", path), existing);
  player.close();
  m.state.PLAYERNOTCREATED = error != err::None;
  return error == err::None;
}

} // namespace rl
