#pragma once
// The working lists the main window shows instead of the files: every round
// (ALLQUEUE), the rounds of the selected course tab (TABQUEUE), the courses
// (CQUEUE) and the course names that have rounds (COURSEQUEUE); their entry
// layouts, their orders, how entries are made from records, and which round
// list is on screen (ACTQUEUE).
//
// Record numbers are held in 32 bits, so files whose record numbers pass
// 32767 keep working.
#include "platform/sorted_list.h"
#include "records/course_record.h"
#include "records/round_record.h"

#include <cstdint>

namespace rl {

// The order of the round lists, chosen by the "List By:" radio group.
enum class ListOrder : std::uint8_t { Course = 1, Score = 2, Date = 3 };

// A round of the selected course tab; also the shared fields of an ALLQUEUE
// entry. The two sort texts nothing fills (SORTKEY and DATEKEY, 80
// characters each) are not kept, and the two that are filled are as wide as
// the round's fields they copy (50 characters, not 80): all they can ever
// hold. The fields are arranged widest alignment first, so the entry has no
// padding: 176 bytes a round instead of 404, 23 MB less at 100,000 rounds.
// The date order's sort text reads blank.
struct TabQueueEntry {
  std::int32_t POINTER; // record number of the round in the player file
  std::int32_t MONEY;
  std::int16_t PUTTS;
  std::uint8_t SCORE;
  std::uint8_t KEYTYPE; // not filled
  char COURSE[40];
  char DATE[20]; // the day number as digits
  char COURSEKEY[50];
  char SCOREKEY[50];
};

// A round of the player file.
struct AllQueueEntry : TabQueueEntry {
  std::int32_t NUMBER; // course number of the round
};
static_assert(sizeof(AllQueueEntry) == 176, "no padding between the fields");

// The round lists find a round's entries by its record number.
template <> struct EntryNumber<TabQueueEntry> {
  static constexpr auto field = &TabQueueEntry::POINTER;
};
template <> struct EntryNumber<AllQueueEntry> {
  static constexpr std::int32_t AllQueueEntry::*field = &AllQueueEntry::POINTER;
};

// A course record of the course file.
struct CourseQueueEntry {
  char COURSEKEY[80];
  char SORTKEY[80];
  std::int32_t POINTER; // record number of the course in the course file
  char COURSENAME[40];  // first 40 characters of the course name
  std::int16_t SLOPE;
  std::int16_t LENGTH;
  std::int16_t PAR;
  std::int16_t RATING;
  char TEES[30];
  char CUSTOM[40];
  std::int32_t NUMBER;
  std::uint8_t CHANGED;
  std::uint8_t DELETED;
};

// A course name that has rounds; entry i is the course tab 32 + i.
struct CourseTabEntry {
  char COURSE[40];
};

using AllQueue = SortedList<AllQueueEntry>;
using TabQueue = SortedList<TabQueueEntry>;
using CourseQueue = SortedList<CourseQueueEntry>;
using CourseTabQueue = SortedList<CourseTabEntry>;

// ALLQUEUE's order: by course, score, date (Course); score, course, date
// (Score); date, course, score (Date). Texts compare in character-code order.
Ordering<AllQueueEntry> allQueueOrder(ListOrder order);
// TABQUEUE's key is the course alone: all entries of a tab share it, so
// entries inserted in ALLQUEUE order keep that order.
Ordering<TabQueueEntry> tabQueueOrder();
// Course name, then tee.
Ordering<CourseQueueEntry> courseQueueOrder();
Ordering<CourseTabEntry> courseTabOrder();

// The entry for a round with the given record number, as INSERTQUEUE adds it.
AllQueueEntry makeAllQueueEntry(const RoundRecord &round, std::int32_t recordNumber);
// The entry for a course record, as the course-list load adds it.
CourseQueueEntry makeCourseQueueEntry(const CourseRecord &course, std::int32_t recordNumber);

// TABQUEUE holds ALLQUEUE entries without their course number: the copy is
// field by field for the shared fields.
inline TabQueueEntry toTabEntry(const AllQueueEntry &entry) {
  return entry;
}
inline void copyShared(AllQueueEntry &into, const TabQueueEntry &from) {
  static_cast<TabQueueEntry &>(into) = from;
}

// An entry of either round list, or of the course list, with every text
// blank and every number 0.
TabQueueEntry blankTabEntry();
AllQueueEntry blankAllEntry();
CourseQueueEntry blankCourseEntry();

// The sort text that matches the list order: course, score or date key.
std::string_view sortKeyOf(const TabQueueEntry &entry, ListOrder order);

// The round lists and which of them is on screen: ALLQUEUE under the tab
// "ALL", TABQUEUE under a course tab. The accessors read the shown list.
class RoundLists {
public:
  enum class Shown : std::uint8_t { All, Tab };

  AllQueue ALLQUEUE;
  TabQueue TABQUEUE;

  void showAll() { shown_ = Shown::All; }
  void showTab() { shown_ = Shown::Tab; }
  Shown shown() const { return shown_; }
  bool showsAll() const { return shown_ == Shown::All; }

  std::size_t shownCount() const;
  // The shown entry at a 1-based position; both lists share these fields.
  const TabQueueEntry &shownEntry(std::size_t position) const;
  std::int32_t shownPointer(std::size_t position) const { return shownEntry(position).POINTER; }
  // First position of the round with that record number in the shown list,
  // 0 when it is not listed there.
  std::size_t shownPosition(std::int32_t recordNumber) const;
  std::string_view shownSortKey(std::size_t position, ListOrder order) const {
    return sortKeyOf(shownEntry(position), order);
  }
  // Appends a blank entry holding only a record number at the end of the
  // shown list, outside its order (a round added but not yet saved).
  void appendPending(std::int32_t recordNumber);

private:
  Shown shown_ = Shown::All;
};

} // namespace rl
