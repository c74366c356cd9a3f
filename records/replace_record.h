#pragma once
// Replace, never update: a round or course is never changed in place. A save
// marks the version it replaces deleted and adds the edited version as a new
// record, in one transaction; a new round or course starts as a pending
// record, stored already marked deleted, that a save later replaces or a
// discard removes. Marked records stay in the file until the next full load
// of their table purges them. The round storage actions and the course
// window both work through these steps; the upkeep of their lists stays
// with them.
//
// Record is a stored layout with a DELETED byte (RoundRecord, CourseRecord)
// and `buffer` the record buffer the table is bound to.
#include "records/data_files.h"

#include <cstdint>
#include <functional>

namespace rl {

enum class ReplaceOutcome {
  Replaced,     // old version marked deleted, new version added, committed
  NotBegun,     // the transaction could not begin: nothing was written
  OldNotMarked, // the write-back of the old version failed
  NewNotAdded,  // the add of the new version failed
  NotCommitted, // the commit failed
};

template <class Record> struct Replacement {
  // The version written back over the current record, marked deleted: the
  // round save writes the version as it was read (CURRENTRECORD); without
  // one, the course save writes the edited record itself.
  const Record *oldVersion = nullptr;
  // Runs first inside the transaction: the caller's list upkeep (the entries
  // of the replaced record leave the lists). May be empty.
  std::function<void()> beforeChange;
  // Fills what the new version gets on being stored (sort texts, stamps, a
  // first course number), after DELETED is cleared. May be empty.
  std::function<void(Record &)> completeNew;
  // Runs right after the add of the new version, before the commit, with the
  // caption "Can't Add Saved Record". May be empty.
  StepCheck checkAdd;
};

// Replaces the table's current record by the record in the buffer:
//   1. begin a transaction (lock wait 1 second), then beforeChange;
//   2. keep the buffer (the new version) aside; put the old version into the
//      buffer, mark it deleted and write it over the current record;
//   3. put the kept new version back, clear DELETED, completeNew, add it as
//      a new record (checkAdd) and commit.
// Afterwards the buffer holds the new version and the table's pointer() its
// record number.
//
// Whatever fails, the file keeps the old version live: a failed step rolls
// the transaction back, and the save does not start when the transaction
// cannot begin (without one the write-back would reach the disk before the
// add, and a failed add would lose the record). The buffer then holds the
// new version as it was given, and the record layer's error code is the
// failed step's, for the caller's report.
template <class Record>
ReplaceOutcome replaceInTransaction(Table &table, Record &buffer, const Replacement<Record> &steps);

template <class Record>
ReplaceOutcome replaceRecord(Table &table, Record &buffer, const Replacement<Record> &steps) {
  if (beginTransaction(table)) return ReplaceOutcome::NotBegun;
  return replaceInTransaction(table, buffer, steps);
}

// The steps of replaceRecord after the transaction has begun, for a save
// that continues a transaction the caller began: a new round's pending
// record is added in the transaction that saves it, so that a new round
// left without saving is rolled back and leaves no trace in the file. The
// transaction ends here, committed or rolled back.
template <class Record>
ReplaceOutcome replaceInTransaction(Table &table, Record &buffer,
                                    const Replacement<Record> &steps) {
  if (steps.beforeChange) steps.beforeChange();
  const Record kept = buffer;
  const auto failed = [&](ReplaceOutcome outcome) {
    abandonTransaction(table);
    buffer = kept;
    return outcome;
  };
  if (steps.oldVersion) buffer = *steps.oldVersion;
  buffer.DELETED = 1;
  if (table.put()) return failed(ReplaceOutcome::OldNotMarked);
  buffer = kept;
  buffer.DELETED = 0;
  if (steps.completeNew) steps.completeNew(buffer);
  const int added = table.add();
  if (steps.checkAdd) steps.checkAdd(added, "Can't Add Saved Record");
  if (added) return failed(ReplaceOutcome::NewNotAdded);
  if (endTransaction(table)) {
    buffer = kept;
    return ReplaceOutcome::NotCommitted;
  }
  return ReplaceOutcome::Replaced;
}

// Stores the buffer as a new pending record, marked deleted, outside any
// transaction, and returns its record number (whatever the file reports,
// also after a failed add, which is not reported).
template <class Record> std::int32_t addPendingRecord(Table &table, Record &buffer) {
  buffer.DELETED = 1;
  table.add();
  return table.pointer();
}

// Discards the pending record `pending` (nothing when it is 0): in one
// transaction it is read into the buffer, beforeErase runs (the caller's
// list upkeep), and it is deleted from the file. `pending` is 0 afterwards.
void discardPendingRecord(Table &table, std::int32_t &pending,
                          const std::function<void()> &beforeErase);

} // namespace rl
