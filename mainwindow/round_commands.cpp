// The round commands of the main window: New, Edit and Delete, and the save
// of a round (SAVERECORD) that they and the photo commands share.
//
// A round is never changed in place (records/replace_record.h): a save marks
// the version that was read (CURRENTRECORD) deleted and adds the new version
// as a new record, so every save gives the round a new record number. A new
// round starts as a pending record, marked deleted, added in a transaction
// that stays open while the course choice and the Add Round window run: Save
// completes that transaction, anything else rolls it back, so a round left
// unsaved leaves the file byte for byte as it was.
#include "courses/delete_warnings.h"
#include "mainwindow/course_tabs.h"
#include "mainwindow/list_formats.h"
#include "mainwindow/main_commands.h"
#include "mainwindow/main_controls.h"
#include "mainwindow/main_steps.h"
#include "mainwindow/round_list.h"
#include "messages/error_check.h"
#include "messages/message_box.h"
#include "messages/notices.h"
#include "platform/charset.h"
#include "platform/file_errors.h"
#include "recordfile/error_text.h"
#include "recordfile/operation_dispatch.h"
#include "recordfile/table_name.h"
#include "records/replace_record.h"
#include "records/round_rules.h"
#include "records/round_save.h"
#include "records/table_declarations.h"
#include "rounds/choose_course.h"
#include "rounds/round_windows.h"

namespace rl {

using mainwin::GOLFLIST;
using mainwin::SHEET;

namespace {

bool showsCourseTab(const ProgramState &s) {
  return !sameText(fieldText(s.CURRENTTEXT), kAllTabText);
}

// The pending record of a new round, shown at the end of the list.
void ADDRECORD(MainWindow &m) {
  ProgramState &s = m.state;
  Table &player = m.files.ROUNDLEDGER;
  stampCreated(s.RLG, currentStamp());
  s.PENDINGINTRANSACTION = beginTransaction(player) == 0;
  s.PENDINGADD = addPendingRecord(player, s.RLG);
  s.rounds.appendPending(s.PENDINGADD);
  m.window.display(GOLFLIST);
  m.window.select(GOLFLIST, s.rounds.shownCount());
  DISPLAYSELECTION(m);
}

// After a save that did not happen the lists show what the file holds: the
// round as it was read is listed again (a pending round never was) and the
// record buffer holds it again.
void keepOldVersion(MainWindow &m) {
  ProgramState &s = m.state;
  if (s.CURRENTRECORD.DELETED == 0 && s.CURRENTPOINTER != 0) {
    s.rounds.ALLQUEUE.add(makeAllQueueEntry(s.CURRENTRECORD, s.CURRENTPOINTER));
    m.files.ROUNDLEDGER.get(s.CURRENTPOINTER);
  }
  if (showsCourseTab(s)) BUILDTABQUEUE(m);
  SELECTCURRENTENTRY(m);
}

void tellDiskFull(MainWindow &m) {
  Table &player = m.files.ROUNDLEDGER;
  MESSAGE({"The disk that holds the player file \"" +
               completePath(trimmedName(player.name()), player.fileSystem()) +
               "\" is full, so the round was not saved. Free some space on it, then save the "
               "round again.",
           "Disk Full", MessageIcon::Exclamation});
}

// The card of a round whose course was deleted has no pars to show; the
// round keeps the course name and tee it holds.
void tellCourseGone(const RoundRecord &round) {
  MESSAGE({"The course \"" + fieldUtf8(round.COURSE) + "\", tee \"" + fieldUtf8(round.TEES) +
               "\", of this round is no longer in the course file, so the card shows no pars. "
               "The round keeps that course name and tee when it is saved.",
           "Course Not Found", MessageIcon::Information});
}

// After a write that reported a failure, what the file holds decides, as
// the next open finds it: the player file is opened again and the record
// read into the record buffer. False when it cannot be read.
bool readAfterFailure(MainWindow &m, std::int32_t record) {
  Table &player = m.files.ROUNDLEDGER;
  player.close();
  player.open();
  return record != 0 && player.get(record) == 0;
}

// A commit that reports a failure may have reached the file all the same:
// when the added version reads back live, the save stands, and the record
// buffer and the current record are that version.
bool storedAnyway(MainWindow &m, std::int32_t added) {
  const RoundRecord kept = m.state.RLG;
  if (readAfterFailure(m, added) && m.state.RLG.DELETED == 0) return true;
  m.state.RLG = kept;
  return false;
}

// The tab of the round's course, when no listed round is on that course.
void dropEmptyCourseTab(MainWindow &m, const RoundRecord &round) {
  ProgramState &s = m.state;
  const std::string_view course = fieldText(round.COURSE);
  if (s.rounds.ALLQUEUE.find(
          [&](const AllQueueEntry &e) { return sameText(fieldText(e.COURSE), course); }) != 0)
    return;
  const std::size_t position = s.COURSEQUEUE.find(
      [&](const CourseTabEntry &e) { return sameText(fieldText(e.COURSE), course); });
  if (position != 0) removeCourseTab(m, position);
}

} // namespace

int SAVERECORD(MainWindow &m) {
  ProgramState &s = m.state;
  Table &player = m.files.ROUNDLEDGER;
  // Only a listed round (or the new one) is saved: with none shown there is
  // nothing to save, and a deleted round must not come back.
  const bool listed = s.rounds.ALLQUEUE.positionOf(s.CURRENTPOINTER) != 0;
  if (!listed && !s.PENDINGINTRANSACTION && s.PENDINGADD == 0) return 0;
  const bool continuesPending = s.PENDINGINTRANSACTION;
  s.PENDINGINTRANSACTION = false;
  RoundRecord stored; // the version the save replaces, as the file holds it
  if (!continuesPending) {
    // The version marked deleted is written over the current record: make
    // sure that is the shown round, whatever was read since it was shown.
    const RoundRecord edited = s.RLG;
    const int error = player.get(s.CURRENTPOINTER);
    stored = s.RLG;
    s.RLG = edited;
    if (error != 0) {
      CHECKERROR("Can't Save Round");
      return error;
    }
  }
  // The round's entries leave ALLQUEUE; the tab's list is rebuilt once the
  // new version is in, so a tab whose only round is saved is not left.
  std::int32_t added = 0;
  const Replacement<RoundRecord> steps{
      &s.CURRENTRECORD, [&] { removeRoundEntries(s, player.pointer()); },
      [](RoundRecord &round) { completeSavedRound(round, currentStamp()); },
      [&](int error, std::string_view caption) {
        if (error == 0) added = player.pointer();
        // A full disk is told once, below, in plain words.
        return error == kDiskFull ? false : checkAndGoOn(error, caption);
      }};
  const ReplaceOutcome outcome = continuesPending ? replaceInTransaction(player, s.RLG, steps)
                                                  : replaceRecord(player, s.RLG, steps);
  s.PENDINGADD = 0;
  const int failure = errorCode();
  const bool saved = outcome == ReplaceOutcome::Replaced ||
                     (outcome == ReplaceOutcome::NotCommitted && storedAnyway(m, added));
  // The kept sums follow a clean save; after a failure what the file holds
  // is read again by the next pass.
  if (outcome == ReplaceOutcome::Replaced)
    followRoundChange(m, continuesPending ? nullptr : &stored, &s.RLG);
  else
    m.figures.tally.forget();
  if (!saved) {
    if (failure == kDiskFull)
      tellDiskFull(m);
    else if (outcome != ReplaceOutcome::NewNotAdded) // an add told its own failure
      CHECKERROR("Can't Save Round", failure);
    keepOldVersion(m);
    return failure ? failure : err::FileSystemError;
  }
  // Listed as a load lists it: a round whose course is gone under "Deleted"
  // (the record buffer keeps the course name the file holds).
  const RoundRecord asSaved = s.RLG;
  if (relinkToCourse(s.RLG, s.CQUEUE)) s.RLG = asSaved;
  INSERTQUEUE(m);
  INSERTCOURSE(m);
  s.RLG = asSaved;
  // A new course tab before the selected one shifts the captions one place
  // to the right: the selection follows its course.
  if (!sameText(tabCaption(m, s.CURRENTTAB), fieldText(s.CURRENTTEXT))) {
    ++s.CURRENTTAB;
    m.window.setValue(SHEET, Decimal(s.CURRENTTAB - SHEET));
  }
  s.CURRENTPOINTER = player.pointer();
  m.window.setListFormat(GOLFLIST, std::string(roundListFormat(s.LISTBYSCORE)));
  if (showsCourseTab(s)) BUILDTABQUEUE(m);
  SELECTCURRENTENTRY(m);
  return 0;
}

void NEWROUNDCOMMAND(MainWindow &m) {
  ProgramState &s = m.state;
  if (s.CQUEUE.count() == 0) {
    NOCOURSES();
    return;
  }
  const std::int32_t shownBefore = s.CURRENTPOINTER;
  clearRecord(s.RLG);
  ADDRECORD(m);
  s.CURRENTPOINTER = s.PENDINGADD;
  CHOOSECOURSE(s, m.files.COURSE);
  while (s.SAVEROUND && !isBlank(s.RLG.COURSE)) {
    const RoundRecord typed = s.RLG;
    if (SAVERECORD(m) != kDiskFull) {
      DISPLAYSELECTION(m);
      RECOMPUTETOTALS(m);
      break;
    }
    // The failed save took its pending record with it: a new one is added
    // and the card opens again with what was typed, so that the golfer can
    // free some space and save again, or cancel. The course buffer still
    // holds the chosen course.
    const std::size_t course = lastCourseOf(s.CQUEUE, typed);
    s.RLG = typed;
    ADDRECORD(m);
    s.CURRENTPOINTER = s.PENDINGADD;
    s.RLG = typed;
    if (course == 0)
      s.SAVEROUND = false;
    else
      NEWROUND(s, s.CQUEUE.at(course));
  }
  if (!s.SAVEROUND || isBlank(s.RLG.COURSE)) {
    DELETEPENDINGADD(m);
    s.CURRENTPOINTER = shownBefore; // the round shown before stays selected
  }
  s.rounds.ALLQUEUE.sort();
  m.window.focus(GOLFLIST);
  SELECTCURRENTENTRY(m);
  DISPLAYSELECTION(m);
}

void EDITROUNDCOMMAND(MainWindow &m) {
  ProgramState &s = m.state;
  if (s.rounds.ALLQUEUE.count() == 0) {
    NOROUNDS();
    return;
  }
  // The course buffer holds the shown round's course when the list has it.
  const bool courseListed = lastCourseOf(s.CQUEUE, s.RLG) != 0;
  if (!courseListed) tellCourseGone(s.RLG);
  for (;;) {
    EDITROUND(s, courseListed ? &s.COU : nullptr);
    if (!s.SAVEROUND) {
      // What was typed is dropped with the window: a later save of the round
      // (a new photo) must not store it.
      s.RLG = s.CURRENTRECORD;
      return;
    }
    const RoundRecord typed = s.RLG;
    if (SAVERECORD(m) != kDiskFull) break;
    // The card opens again with what was typed: the golfer can free some
    // space and save again, or cancel.
    s.RLG = typed;
  }
  RECOMPUTETOTALS(m);
  DISPLAYSELECTION(m);
  m.window.focus(GOLFLIST);
}

void DELETEROUNDCOMMAND(MainWindow &m) {
  ProgramState &s = m.state;
  if (s.rounds.ALLQUEUE.count() == 0) {
    NOROUNDS();
    return;
  }
  DELETEWARNING(s);
  if (!s.RDELETE) return;
  if (s.PENDINGADD != 0) {
    DELETEPENDINGADD(m);
  } else {
    Table &player = m.files.ROUNDLEDGER;
    // The shown round as it is stored, marked deleted in place; it leaves
    // the file at the next load.
    player.get(s.CURRENTPOINTER);
    const RoundRecord stored = s.RLG;
    DELETEQUEUE(m);
    s.RLG.DELETED = 1;
    if (player.put() == 0) {
      followRoundChange(m, &stored, nullptr);
    } else {
      m.figures.tally.forget();
      const int failure = errorCode();
      if (!readAfterFailure(m, s.CURRENTPOINTER) || s.RLG.DELETED == 0) {
        // The round stays: it is listed again.
        CHECKERROR("Can't Delete Round", failure);
        s.rounds.ALLQUEUE.add(makeAllQueueEntry(s.CURRENTRECORD, s.CURRENTPOINTER));
        if (showsCourseTab(s)) BUILDTABQUEUE(m);
      }
    }
    // Under "ALL" a course whose last round went loses its tab at once.
    if (!showsCourseTab(s)) dropEmptyCourseTab(m, s.CURRENTRECORD);
    // The list keeps its selected position, or its last entry when the
    // deleted round was the last one.
    m.window.display(GOLFLIST);
    DISPLAYSELECTION(m);
    // The last round of a course tab: its tab is gone and the tab change
    // posted to "ALL" recomputes the figures and shows the first round.
    // Showing the selection again here would remove another tab.
    if (s.rounds.shownCount() == 0 && showsCourseTab(s)) return;
  }
  // With no round left the panels must not show the deleted one's fees and
  // par.
  if (s.rounds.ALLQUEUE.empty()) {
    clearRecord(s.RLG);
    clearRecord(s.COU);
  }
  RECOMPUTETOTALS(m);
  m.window.focus(GOLFLIST);
  SELECTCURRENTENTRY(m);
  DISPLAYSELECTION(m);
}

} // namespace rl
