#pragma once
// The course window's changes to the course file and the course list, each
// keeping the two in step. A course is never changed in place: a save marks
// the version read deleted and adds the edited version; a new course is
// first added as a pending record marked deleted, which a save replaces or
// a discard removes (records/replace_record.h). The marked versions are
// purged at the next load of the course list.
//
// A change that fails leaves the file as it was (a save rolls its
// transaction back) and the list as it was, and is reported.
#include "recordfile/table.h"
#include "records/program_state.h"

#include <cstdint>

namespace rl::coursewin {

class CourseStorage {
public:
  // The course file's table is bound to state.COU.
  CourseStorage(ProgramState &state, Table &courseFile) : s_(state), file_(courseFile) {}

  // Record number of the new course not yet saved; 0 when there is none.
  std::int32_t PENDINGCOURSEADD = 0;

  // Clears the buffer (slope 113, par 72), adds it marked deleted as the
  // pending record and appends a blank list entry for it, outside the
  // order. False when the file refused the record (reported).
  bool ADDCOURSERECORD();

  // Saves the buffer as the new version of the course stored as `shown`;
  // a course saved for the first time takes the next course number. The
  // list entry of the old version gives way to one of the new version, in
  // order, and a pending course is pending no more. Sounds the exclamation
  // beep. Gives the new version's record number, or 0 when the save failed
  // or was refused because another listed course has the same name and tee
  // (reported; the buffer keeps the edited course).
  std::int32_t SAVECOURSERECORD(std::int32_t shown);

  // Removes the pending record from the file and its entry from the list;
  // nothing when no course is pending.
  void DELETEPENDINGCOURSEADD();

  // Marks the course stored as `shown` deleted and removes its list
  // entries and its tee's ratings. False when the write failed (reported;
  // the course stays); ratings that cannot be removed are reported.
  bool deleteCourse(std::int32_t shown);

  // Removes every list entry that points at the record.
  void DELETECOURSEQUEUE(std::int32_t record);
  // Adds the entry of the course in the buffer, stored as `record`, in
  // order of name, then tee.
  void INSERTCOURSEQUEUE(std::int32_t record);

private:
  bool refusedAsSecondCopy(std::int32_t shown) const;

  ProgramState &s_;
  Table &file_;
};

} // namespace rl::coursewin
