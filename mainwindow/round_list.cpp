// Round list upkeep; see round_list.h.
#include "mainwindow/round_list.h"

#include "mainwindow/course_tabs.h"
#include "mainwindow/display_selection.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/photo_box.h"
#include "recordfile/error_text.h"
#include "records/replace_record.h"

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
  AllQueue &all = s.rounds.ALLQUEUE;
  for (std::size_t i = 1; i <= all.count();) {
    if (all.at(i).POINTER == recordNumber)
      all.remove(i);
    else
      ++i;
  }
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
  std::size_t row = 0;
  for (std::size_t i = 1; i <= lists.shownCount() && row == 0; ++i)
    if (lists.shownPointer(i) == s.CURRENTPOINTER) row = i;
  if (row == 0)
    row = std::clamp<std::size_t>(previous, 1, std::max<std::size_t>(lists.shownCount(), 1));
  m.window.select(GOLFLIST, row);
  REFRESHPHOTOBOX(m);
}

void LISTORDERCHANGE(MainWindow &m) {
  ProgramState &s = m.state;
  DELETEPENDINGADD(m);

  // The rounds keep the course names the last full load listed them under
  // (such as "Deleted"), so the list and the course tabs stay in step until
  // the next full load re-links them.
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

  s.CURRENTTAB = selectedTab(m);
  showRoundsOfTab(m, tabCaption(m, s.CURRENTTAB));
  SELECTCURRENTENTRY(m);
  DISPLAYSELECTION(m);
}

} // namespace rl
