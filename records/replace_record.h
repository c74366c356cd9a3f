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
  Replaced,     // old version marked deleted, new version added
  OldNotMarked, // the write-back of the old version failed: nothing changed
  NewNotAdded,  // the old version is marked deleted but the add failed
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
//   1. begin a transaction (lock wait 1 second; a failure to begin it is
//      ignored), then beforeChange;
//   2. keep the buffer (the new version) aside; put the old version into the
//      buffer, mark it deleted and write it over the current record; when
//      that write fails, commit and stop (the buffer keeps the marked
//      version);
//   3. put the kept new version back, clear DELETED, completeNew, add it as
//      a new record (checkAdd) and commit.
// Afterwards the buffer holds the new version and the table's pointer() its
// record number.
template <class Record>
ReplaceOutcome replaceRecord(Table &table, Record &buffer, const Replacement<Record> &steps) {
  beginTransaction(table);
  if (steps.beforeChange) steps.beforeChange();
  const Record kept = buffer;
  if (steps.oldVersion) buffer = *steps.oldVersion;
  buffer.DELETED = 1;
  if (table.put()) {
    endTransaction(table);
    return ReplaceOutcome::OldNotMarked;
  }
  buffer = kept;
  buffer.DELETED = 0;
  if (steps.completeNew) steps.completeNew(buffer);
  const int added = table.add();
  if (steps.checkAdd) steps.checkAdd(added, "Can't Add Saved Record");
  endTransaction(table);
  return added ? ReplaceOutcome::NewNotAdded : ReplaceOutcome::Replaced;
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
