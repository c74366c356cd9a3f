// Round list upkeep; see round_list.h.
#include "mainwindow/round_list.h"

#include "mainwindow/course_tabs.h"
#include "mainwindow/display_selection.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/photo_box.h"
#include "recordfile/error_text.h"
#include "records/replace_record.h"
#include "records/table_declarations.h"

#include <algorithm>
#include <unordered_map>

namespace rl {

using mainwin::GOLFLIST;

namespace {

bool showsCourseTab(const ProgramState &s) {
  return !sameText(fieldText(s.CURRENTTEXT), kAllTabText);
}

// Records the order change purges: marked deleted, or with neither a course
// nor a score. A record with a score but no course stays until the next load.
bool purgedAtReorder(const RoundRecord &round) {
  return round.DELETED != 0 || (round.SCORE == 0 && isBlank(round.COURSE));
}

} // namespace

void INSERTQUEUE(MainWindow &m) {
  m.state.rounds.ALLQUEUE.add(makeAllQueueEntry(m.state.RLG, m.files.ROUNDLEDGER.pointer()));
}

void removeRoundEntries(ProgramState &s, std::int32_t recordNumber) {
  s.rounds.ALLQUEUE.removeNumber(recordNumber);
}

namespace {
void removeFromLists(MainWindow &m, std::int32_t recordNumber) {
  removeRoundEntries(m.state, recordNumber);
  if (showsCourseTab(m.state)) BUILDTABQUEUE(m);
}
} // namespace

void DELETEQUEUE(MainWindow &m) {
  removeFromLists(m, m.files.ROUNDLEDGER.pointer());
}

void DELETEPENDINGADD(MainWindow &m) {
  ProgramState &s = m.state;
  if (s.PENDINGADD == 0) return;
  if (s.PENDINGINTRANSACTION) {
    s.PENDINGINTRANSACTION = false;
    abandonTransaction(m.files.ROUNDLEDGER);
    removeFromLists(m, s.PENDINGADD);
    s.PENDINGADD = 0;
    return;
  }
  discardPendingRecord(m.files.ROUNDLEDGER, s.PENDINGADD, [&] { DELETEQUEUE(m); });
}

void SELECTCURRENTENTRY(MainWindow &m) {
  ProgramState &s = m.state;
  const RoundLists &lists = s.rounds;
  const std::size_t previous = m.window.selectedRow(GOLFLIST);
  m.window.display(GOLFLIST);
  std::size_t row = lists.shownPosition(s.CURRENTPOINTER);
  if (row == 0)
    row = std::clamp<std::size_t>(previous, 1, std::max<std::size_t>(lists.shownCount(), 1));
  m.window.select(GOLFLIST, row);
  REFRESHPHOTOBOX(m);
}

namespace {

// Refills ALLQUEUE from the player file in the new order, purging on the
// way. The rounds keep the course names the last full load listed them
// under (such as "Deleted"), so the list and the course tabs stay in step
// until the next full load re-links them.
void relistFromFile(MainWindow &m) {
  ProgramState &s = m.state;
  AllQueue &all = s.rounds.ALLQUEUE;
  AllQueue listed = std::move(all);
  all = AllQueue(listed.order());
  std::unordered_map<std::int32_t, std::size_t> listedAt;
  listedAt.reserve(listed.count());
  for (std::size_t i = 1; i <= listed.count(); ++i)
    listedAt.emplace(listed.at(i).POINTER, i);

  Table &player = m.files.ROUNDLEDGER;
  passOverRecords(player, [&] {
    if (purgedAtReorder(s.RLG)) {
      // A live round purged may have been counted in the kept sums.
      if (s.RLG.DELETED == 0) m.figures.tally.forget();
      player.erase();
      return;
    }
    const auto known = listedAt.find(player.pointer());
    all.append(known != listedAt.end() ? listed.at(known->second)
                                       : makeAllQueueEntry(s.RLG, player.pointer()));
  });
  // A stable sort of the records in file order puts each after the entries
  // of equal key before it, as adding them one by one in order would.
  all.sort();
}

// The same result without reading the file, when the file can be written
// (so its purge would succeed), ALLQUEUE lists each of its records after the
// placeholder once, none is marked deleted and none listed has neither a
// course nor a score: the pass would then erase nothing and list exactly
// these entries. The list's own upkeep keeps it so between purges: a round
// deleted or saved leaves a version marked deleted. False when it cannot
// tell, and ALLQUEUE holds the same entries, possibly moved.
bool relistInMemory(MainWindow &m) {
  ProgramState &s = m.state;
  AllQueue &all = s.rounds.ALLQUEUE;
  Table &player = m.files.ROUNDLEDGER;
  if (s.PLAYERREADONLY || player.records() != static_cast<std::int32_t>(all.count()) + 1 ||
      player.records(kDeleteKey) != 0)
    return false;
  const auto unkept = [](const AllQueueEntry &e) { return e.SCORE == 0 && isBlank(e.COURSE); };
  if (all.find(unkept) != 0) return false;
  // In record-number order, the file's order, before the stable sort.
  const Ordering<AllQueueEntry> order = all.order();
  all.sort(orderBy<AllQueueEntry>(&TabQueueEntry::POINTER));
  for (std::size_t i = 2; i <= all.count(); ++i)
    if (all.at(i - 1).POINTER == all.at(i).POINTER) {
      all.setOrder(order);
      return false;
    }
  all.sort(order);
  return true;
}

} // namespace

void LISTORDERCHANGE(MainWindow &m) {
  ProgramState &s = m.state;
  DELETEPENDINGADD(m);
  if (!relistInMemory(m)) relistFromFile(m);

  s.CURRENTTAB = selectedTab(m);
  showRoundsOfTab(m, tabCaption(m, s.CURRENTTAB));
  SELECTCURRENTENTRY(m);
  DISPLAYSELECTION(m);
}

} // namespace rl
