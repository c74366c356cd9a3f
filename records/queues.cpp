// Orders of the working lists and the making of their entries from records.
#include "records/queues.h"

#include <cstring>

namespace rl {

namespace {

// Copies as much of a text field as fits into a narrower or wider one.
template <std::size_t To, std::size_t From>
void copyText(char (&to)[To], const char (&from)[From]) {
  // Going through the field's text rather than its raw bytes lets the widths differ: a course name
  // longer than 40 characters is cut to fit a 40-character entry field.
  setText(to, fieldText(from));
}

// Made once: a load makes an entry from every round.
template <class Entry> const Entry &blankEntry() {
  // There is one such static per Entry type, built on first use. Callers return it by value, so
  // changing their copy leaves the shared blank alone.
  static const Entry blank = [] {
    Entry entry;
    // The zeroing must come before the texts are set: it gives every number 0, including fields no
    // later step fills, but a text field is blank only when it holds spaces, not zero bytes.
    std::memset(&entry, 0, sizeof entry);
    setText(entry.COURSE, "");
    setText(entry.DATE, "");
    setText(entry.COURSEKEY, "");
    setText(entry.SCOREKEY, "");
    return entry;
  }();
  return blank;
}

// The sort text of the date order, which nothing fills.
constexpr std::string_view kBlankDateKey =
    "                                                                                ";
static_assert(kBlankDateKey.size() == 80);

} // namespace

Ordering<AllQueueEntry> allQueueOrder(ListOrder order) {
  // Made for AllQueueEntry itself, so that its sort calls the comparison
  // inline.
  using E = TabQueueEntry;
  switch (order) {
  case ListOrder::Score:
    return orderBy<AllQueueEntry>(&E::SCORE, &E::COURSE, &E::DATE);
  // DATE holds digits compared as text, so day numbers sort by date as long as they have equally
  // many digits. A blank date compares below any digit.
  case ListOrder::Date:
    return orderBy<AllQueueEntry>(&E::DATE, &E::COURSE, &E::SCORE);
  case ListOrder::Course:
  // A value outside the enum falls back to the course order. sortKeyOf has the same fallback, so
  // the order and its sort text stay in step.
  default:
    return orderBy<AllQueueEntry>(&E::COURSE, &E::SCORE, &E::DATE);
  }
}

Ordering<TabQueueEntry> tabQueueOrder() {
  return orderBy<TabQueueEntry>(&TabQueueEntry::COURSE);
}

Ordering<CourseQueueEntry> courseQueueOrder() {
  return orderBy<CourseQueueEntry>(&CourseQueueEntry::COURSENAME, &CourseQueueEntry::TEES);
}

Ordering<CourseTabEntry> courseTabOrder() {
  return orderBy<CourseTabEntry>(&CourseTabEntry::COURSE);
}

TabQueueEntry blankTabEntry() {
  return blankEntry<TabQueueEntry>();
}
AllQueueEntry blankAllEntry() {
  return blankEntry<AllQueueEntry>();
}

AllQueueEntry makeAllQueueEntry(const RoundRecord &round, std::int32_t recordNumber) {
  // Starting from the blank entry gives KEYTYPE, which is not set below, a defined 0.
  AllQueueEntry entry = blankAllEntry();
  entry.NUMBER = round.NUMBER;
  entry.PUTTS = round.PUTTS;
  entry.MONEY = round.MONEY;
  copyText(entry.COURSE, round.COURSE);
  entry.SCORE = round.SCORE;
  copyText(entry.DATE, round.DATE);
  // POINTER is the field the lists search by, so shownPosition can find the entry again only
  // through this number.
  entry.POINTER = recordNumber;
  copyText(entry.COURSEKEY, round.COURSEKEY);
  copyText(entry.SCOREKEY, round.SCOREKEY);
  return entry;
}

CourseQueueEntry blankCourseEntry() {
  CourseQueueEntry entry;
  std::memset(&entry, 0, sizeof entry);
  setText(entry.COURSEKEY, "");
  setText(entry.SORTKEY, "");
  setText(entry.COURSENAME, "");
  setText(entry.TEES, "");
  setText(entry.CUSTOM, "");
  return entry;
}

CourseQueueEntry makeCourseQueueEntry(const CourseRecord &course, std::int32_t recordNumber) {
  // COURSEKEY, SORTKEY, SLOPE, CHANGED and DELETED are not set from the record here; they keep the
  // blanks and zeros of the blank entry.
  CourseQueueEntry entry = blankCourseEntry();
  entry.POINTER = recordNumber;
  copyText(entry.COURSENAME, course.COURSENAME);
  entry.LENGTH = storeInteger<std::int16_t>(course.LENGTH.value());
  entry.PAR = storeInteger<std::int16_t>(course.PAR.value());
  entry.RATING = storeInteger<std::int16_t>(course.RATING.value());
  copyText(entry.TEES, course.TEES);
  copyText(entry.CUSTOM, course.CUSTOM);
  entry.NUMBER = course.NUMBER;
  return entry;
}

std::string_view sortKeyOf(const TabQueueEntry &entry, ListOrder order) {
  switch (order) {
  case ListOrder::Score:
    return fieldText(entry.SCOREKEY);
  case ListOrder::Date:
    // This text is the same for every entry and lives as long as the program. The other two cases
    // refer to the entry's own characters, so their result must not outlive the entry.
    return kBlankDateKey;
  case ListOrder::Course:
  default:
    return fieldText(entry.COURSEKEY);
  }
}

std::size_t RoundLists::shownCount() const {
  return showsAll() ? ALLQUEUE.count() : TABQUEUE.count();
}

const TabQueueEntry &RoundLists::shownEntry(std::size_t position) const {
  // An ALLQUEUE entry is returned as its TabQueueEntry base, so the course NUMBER is not reachable
  // through the result.
  if (showsAll()) return ALLQUEUE.at(position);
  return TABQUEUE.at(position);
}

std::size_t RoundLists::shownPosition(std::int32_t recordNumber) const {
  return showsAll() ? ALLQUEUE.positionOf(recordNumber) : TABQUEUE.positionOf(recordNumber);
}

// Only the list on screen gets the entry. After a switch to the other list, shownPosition gives 0
// for this record number unless that list holds it too.
void RoundLists::appendPending(std::int32_t recordNumber) {
  if (showsAll()) {
    AllQueueEntry entry = blankAllEntry();
    entry.POINTER = recordNumber;
    ALLQUEUE.append(entry);
  } else {
    TabQueueEntry entry = blankTabEntry();
    entry.POINTER = recordNumber;
    TABQUEUE.append(entry);
  }
}

} // namespace rl
