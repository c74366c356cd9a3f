// The course window's file and list changes; see course_storage.h.
#include "courses/course_storage.h"

#include "courses/course_list.h"
#include "courses/ratings_trouble.h"
#include "messages/error_check.h"
#include "messages/message_box.h"
#include "platform/ui/dialogs.h"
#include "recordfile/error_text.h"
#include "recordfile/table_name.h"
#include "records/ratings_table.h"
#include "records/replace_record.h"
#include "records/round_rules.h"
#include "records/round_save.h"
#include "records/table_declarations.h"

namespace rl::coursewin {

namespace {

// Goes into RATING, which holds the par of a course here: the ratings window shows that field
// under the label Par and keeps the Course Rating in a separate record.
inline constexpr int kNewCoursePar = 72;

} // namespace

bool CourseStorage::ADDCOURSERECORD() {
  CourseRecord &c = s_.COU;
  clearRecord(c);
  c.SLOPE = Decimal(kStandardSlope);
  c.RATING = Decimal(kNewCoursePar);
  const std::int32_t pending = addPendingRecord(file_, c);
  if (errorCode() != err::None) {
    CHECKERROR("Can't Add Course Record");
    return false;
  }
  // Set only once the file has taken the record, so a refused add leaves no new course pending.
  PENDINGCOURSEADD = pending;
  CourseQueueEntry entry = blankCourseEntry();
  entry.POINTER = pending;
  // Appended at the end, not added in order, because pressNew then highlights the entry at
  // position count().
  s_.CQUEUE.append(entry);
  return true;
}

// Rounds find their course by name and tee, so a second course of the same
// name and tee would take the rounds of the first: refused, naming it.
bool CourseStorage::refusedAsSecondCopy(std::int32_t shown) const {
  // The shown version is passed over by its record number, and an entry with the same course
  // number is passed over too, so a course can be saved again under its own name. Positions count
  // from 1; 0 means no match.
  const std::size_t other = s_.CQUEUE.find([&](const CourseQueueEntry &e) {
    return e.POINTER != shown && e.NUMBER != s_.COU.NUMBER &&
           sameCourseAndTee(fieldText(e.COURSENAME), fieldText(e.TEES),
                            fieldText(s_.COU.COURSENAME), fieldText(s_.COU.TEES));
  });
  if (other == 0) return false;
  CourseRecord listed = s_.COU;
  const CourseQueueEntry &entry = s_.CQUEUE.at(other);
  setText(listed.COURSENAME, fieldText(entry.COURSENAME));
  setText(listed.TEES, fieldText(entry.TEES));
  MESSAGE({courseAndTee(listed) +
               " is in the course list already. Change the name or the tee of this course, "
               "or choose the one listed to change it.",
           "Add or Edit Golf Course", MessageIcon::Exclamation});
  return true;
}

std::int32_t CourseStorage::SAVECOURSERECORD(std::int32_t shown) {
  if (refusedAsSecondCopy(shown)) return 0;
  ui::beep();
  // The read below fills the buffer bound to the table and would wipe out the typed changes. They
  // are copied first and put back before the error check, so a failed read keeps them too.
  const CourseRecord edited = s_.COU;
  // The table's current record must be the shown course's stored version.
  const int read = file_.get(shown);
  s_.COU = edited;
  if (read != err::None) {
    CHECKERROR("Can't Save Course");
    return 0;
  }
  Replacement<CourseRecord> steps;
  steps.completeNew = [this](CourseRecord &c) {
    // With COURSENUMBER at 12, a new course gets 13. The counter itself moves on only after the
    // replacement has succeeded.
    if (c.NUMBER == 0) c.NUMBER = s_.COURSENUMBER + 1;
  };
  steps.checkAdd = checkAndGoOn;
  const ReplaceOutcome outcome = replaceRecord(file_, s_.COU, steps);
  if (outcome != ReplaceOutcome::Replaced) {
    if (outcome != ReplaceOutcome::NewNotAdded) CHECKERROR("Can't Save Course");
    return 0;
  }
  const std::int32_t saved = file_.pointer();
  if (edited.NUMBER == 0) s_.COURSENUMBER = s_.COU.NUMBER;
  DELETECOURSEQUEUE(shown);
  INSERTCOURSEQUEUE(saved);
  if (shown == PENDINGCOURSEADD) PENDINGCOURSEADD = 0;
  return saved;
}

void CourseStorage::DELETEPENDINGCOURSEADD() {
  const std::int32_t pending = PENDINGCOURSEADD;
  // A discard that fails leaves the record marked deleted, for the next
  // load to purge: nothing is lost, so nothing is reported.
  discardPendingRecord(file_, PENDINGCOURSEADD, [&] { DELETECOURSEQUEUE(pending); });
}

bool CourseStorage::deleteCourse(std::int32_t shown) {
  // Reading and marking the record both go through the shared buffer, so its contents are kept
  // here and restored whether or not the deletion succeeds.
  const CourseRecord course = s_.COU;
  bool written = file_.get(shown) == err::None;
  if (written) {
    s_.COU.DELETED = 1;
    written = file_.put() == err::None;
  }
  if (!written) CHECKERROR("Can't Delete Course");
  s_.COU = course;
  if (!written) return false;
  DELETECOURSEQUEUE(shown);
  // The tee's ratings go with it: a later course may be given its number.
  const std::string path = trimmedName(file_.name());
  const std::int32_t number = course.NUMBER;
  const auto picked = [number](std::int32_t n) { return n == number; };
  // The nine-hole table is tried only when the first erase gave no error, so a single message
  // covers both. The course is already marked deleted by now, which is why trouble here still
  // returns true.
  int e = RatingsTable(path, file_.fileSystem()).erase(picked);
  if (!e) e = NineRatingsTable(path, file_.fileSystem()).erase(picked);
  if (e) tellRatingsTrouble("The ratings of the deleted course could not be removed from", path, e);
  return true;
}

void CourseStorage::DELETECOURSEQUEUE(std::int32_t record) {
  std::size_t i = 1;
  while (i <= s_.CQUEUE.count()) {
    CourseQueueEntry entry;
    if (const int e = s_.CQUEUE.get(i, entry)) {
      CHECKERROR("Can't Get Element", e);
      return;
    }
    // The position advances only past an entry that stays, because a removal moves the next one
    // into its place. Removing 7 from 5, 7, 7, 9 looks at position 2 three times: two removals,
    // then a step past 9.
    if (entry.POINTER != record) {
      ++i;
      continue;
    }
    if (const int e = s_.CQUEUE.remove(i)) {
      CHECKERROR("Can't Delete Element", e);
      return;
    }
  }
}

void CourseStorage::INSERTCOURSEQUEUE(std::int32_t record) {
  CourseQueueEntry entry = makeCourseQueueEntry(s_.COU, record);
  entry.SLOPE = storeInteger<std::int16_t>(s_.COU.SLOPE.value());
  s_.CQUEUE.add(entry);
}

} // namespace rl::coursewin
