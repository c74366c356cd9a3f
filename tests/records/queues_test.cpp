// The working lists: their orders, the entries made from records, the copy
// into the tab list, and the shown-list accessors.
#include "records/program_state.h"
#include "records/round_rules.h"
#include "records/table_declarations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rl {
namespace {

// Rounds and courses are put into the in-memory lists and read back to check their order, their
// field copies and what the shown-list accessors return. Entries start blank and get only the
// fields a test needs, with the record pointer serving as their identity in the comparisons. An
// order is set before entries are added, or applied afterwards by a sort. List positions count
// from 1.
AllQueueEntry entry(std::string_view course, std::uint8_t score, std::string_view date,
                    std::int32_t pointer) {
  AllQueueEntry e = blankAllEntry();
  setText(e.COURSE, course);
  e.SCORE = score;
  setText(e.DATE, date);
  e.POINTER = pointer;
  return e;
}

// Reduces a list to its pointers, so that one short vector states the whole expected order. Works
// for each entry type that has a POINTER.
template <class List> std::vector<std::int32_t> pointers(const List &list) {
  std::vector<std::int32_t> result;
  for (std::size_t i = 1; i <= list.count(); ++i)
    result.push_back(list.at(i).POINTER);
  return result;
}

// Five rounds that tell the three orders apart.
std::vector<AllQueueEntry> sampleRounds() {
  // Two entries differ from another only by the case of the course name or by date, and 100 beside
  // 80 and 90 would come first if scores were compared as text.
  return {
      entry("links", 80, "80100", 1),  entry("Links", 90, "", 2),
      entry("Links", 80, "80200", 3),  entry("Abbey", 80, "80150", 4),
      entry("Links", 100, "80050", 5),
  };
}

TEST(AllQueueOrder, EachListOrder) {
  struct Case {
    ListOrder order;
    std::vector<std::int32_t> expected;
  };
  const Case cases[] = {
      // Upper case before lower case; equal courses by score, then date.
      {ListOrder::Course, {4, 3, 2, 5, 1}},
      // Equal scores by course, then date.
      {ListOrder::Score, {4, 3, 1, 2, 5}},
      // A blank date first.
      {ListOrder::Date, {2, 5, 1, 4, 3}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.order));
    // The order can be reached in two ways, by adding into a list that has an order or by sorting
    // one filled with append; both must agree.
    AllQueue inserted(allQueueOrder(c.order));
    for (const AllQueueEntry &e : sampleRounds())
      inserted.add(e);
    EXPECT_EQ(pointers(inserted), c.expected);
    AllQueue resorted;
    for (const AllQueueEntry &e : sampleRounds())
      resorted.append(e);
    resorted.sort(allQueueOrder(c.order));
    EXPECT_EQ(pointers(resorted), c.expected);
  }
}

TEST(TabQueue, KeepsTheOrderOfAllQueue) {
  ProgramState state;
  // Set before the list is filled, so that add places each round by date: 2, 5, 1, 4, 3.
  state.setListOrder(ListOrder::Date);
  for (const AllQueueEntry &e : sampleRounds())
    state.rounds.ALLQUEUE.add(e);
  for (std::size_t i = 1; i <= state.rounds.ALLQUEUE.count(); ++i) {
    const AllQueueEntry &e = state.rounds.ALLQUEUE.at(i);
    // The comparison respects case: round 1 at "links" is left out, otherwise the result would be
    // 2, 5, 1, 3.
    if (sameText(fieldText(e.COURSE), "Links")) state.rounds.TABQUEUE.add(toTabEntry(e));
  }
  EXPECT_EQ(pointers(state.rounds.TABQUEUE), (std::vector<std::int32_t>{2, 5, 3}));
}

TEST(TabQueue, CopiesTheSharedFieldsBothWays) {
  // The pointer 40000 is above 32767, so it would not survive a signed 16-bit field.
  AllQueueEntry all = entry("Links", 85, "80001", 40000);
  all.PUTTS = 31;
  all.MONEY = 55;
  all.NUMBER = 12;
  setText(all.COURSEKEY, "Links - 85");
  const TabQueueEntry tab = toTabEntry(all);
  EXPECT_EQ(trimmedText(tab.COURSEKEY), "Links - 85");
  EXPECT_EQ(tab.POINTER, 40000);
  EXPECT_EQ(tab.MONEY, 55);

  AllQueueEntry back = blankAllEntry();
  // NUMBER is not among the shared fields. The 99 put here must survive the copy, and the 12 of
  // the first entry must not come through.
  back.NUMBER = 99;
  copyShared(back, tab);
  EXPECT_EQ(back.PUTTS, 31);
  EXPECT_EQ(trimmedText(back.COURSE), "Links");
  EXPECT_EQ(back.NUMBER, 99);
}

TEST(QueueEntries, MadeFromRecords) {
  RoundRecord round;
  clearRecord(round);
  setText(round.COURSE, "Links");
  setText(round.DATE, "80123");
  round.SCORE = 88;
  round.NUMBER = 4;
  round.MONEY = 45;
  // The sort texts are made from the course and score, so this call comes after those fields are
  // set and before the entry is made.
  buildSortTexts(round);
  const AllQueueEntry e = makeAllQueueEntry(round, 70000);
  EXPECT_EQ(e.POINTER, 70000); // above what 16 bits hold
  EXPECT_EQ(e.NUMBER, 4);
  EXPECT_EQ(e.MONEY, 45);
  EXPECT_EQ(trimmedText(e.DATE), "80123");
  EXPECT_EQ(trimmedText(e.SCOREKEY), "88 - Links");
  EXPECT_EQ(sortKeyOf(e, ListOrder::Course).substr(0, 10), "Links - 88");
  // The text for the date order is 80 blanks here even though DATE is filled.
  EXPECT_EQ(sortKeyOf(e, ListOrder::Date), std::string(80, ' '));

  CourseRecord course = placeholderCourse();
  // Both texts are longer than the 40 characters a list entry keeps, so they are cut there: 45 and
  // 50 become 40.
  setText(course.COURSENAME, std::string(45, 'c'));
  setText(course.CUSTOM, std::string(50, 'n'));
  setText(course.TEES, "Blue");
  // The record holds decimals, while the list entry is compared with plain whole numbers.
  course.LENGTH = Decimal(6850);
  course.RATING = Decimal(71);
  course.NUMBER = 3;
  const CourseQueueEntry c = makeCourseQueueEntry(course, 33000);
  EXPECT_EQ(fieldText(c.COURSENAME), std::string(40, 'c'));
  EXPECT_EQ(fieldText(c.CUSTOM), std::string(40, 'n'));
  EXPECT_EQ(c.LENGTH, 6850);
  EXPECT_EQ(c.RATING, 71);
  EXPECT_EQ(c.POINTER, 33000);
  EXPECT_EQ(c.NUMBER, 3);
}

TEST(QueueEntries, CoursesByNameThenTeeAndTabsByName) {
  CourseQueue courses(courseQueueOrder());
  CourseQueueEntry c = makeCourseQueueEntry(placeholderCourse(), 0);
  // Only the first element names std::tuple; the others take their type from it. One entry is
  // reused for all three, which works because each add keeps its own copy.
  for (auto [name, tees, pointer] :
       {std::tuple{"Links", "White", 1}, {"Links", "Blue", 2}, {"Abbey", "Red", 3}}) {
    setText(c.COURSENAME, name);
    setText(c.TEES, tees);
    c.POINTER = pointer;
    courses.add(c);
  }
  // The two "Links" entries are separated by tee, "Blue" before "White", although "White" was
  // added first.
  EXPECT_EQ(pointers(courses), (std::vector<std::int32_t>{3, 2, 1}));

  CourseTabQueue tabs(courseTabOrder());
  // Capital letters sort before small ones, so "Links" precedes "links" whatever the order of
  // adding.
  for (const char *name : {"links", "Links", "Abbey"}) {
    CourseTabEntry t;
    setText(t.COURSE, name);
    tabs.add(t);
  }
  EXPECT_EQ(trimmedText(tabs.at(1).COURSE), "Abbey");
  EXPECT_EQ(trimmedText(tabs.at(2).COURSE), "Links");
  EXPECT_EQ(trimmedText(tabs.at(3).COURSE), "links");
}

TEST(RoundLists, AccessorsReadTheShownList) {
  ProgramState state;
  RoundLists &lists = state.rounds;
  AllQueueEntry a = entry("Links", 80, "", 5);
  // The entry helper leaves the sort texts blank, so the one read back below is set by hand.
  setText(a.SCOREKEY, "80 - Links");
  lists.ALLQUEUE.add(a);
  // Pointer 9 in the tab list differs from 5 in the full list, so an accessor that reads the wrong
  // list is noticed.
  lists.TABQUEUE.add(toTabEntry(entry("Abbey", 70, "", 9)));

  EXPECT_TRUE(lists.showsAll());
  EXPECT_EQ(lists.shownCount(), 1u);
  EXPECT_EQ(lists.shownPointer(1), 5);
  EXPECT_EQ(trimmedText(lists.shownEntry(1).COURSE), "Links");
  EXPECT_EQ(lists.shownSortKey(1, ListOrder::Score).substr(0, 10), "80 - Links");

  lists.showTab();
  // The pending entry goes into the list now shown: a blank line with just its pointer, while
  // ALLQUEUE keeps its single entry.
  lists.appendPending(41000);
  EXPECT_EQ(lists.shownCount(), 2u);
  EXPECT_EQ(lists.shownPointer(2), 41000);
  EXPECT_TRUE(isBlank(lists.shownEntry(2).COURSE));
  EXPECT_EQ(lists.ALLQUEUE.count(), 1u);
}

TEST(ProgramState, StartState) {
  const ProgramState state;
  EXPECT_TRUE(isBlank(state.ROUNDLEDGERFILE));
  EXPECT_TRUE(isBlank(state.CURRENTTEXT));
  EXPECT_EQ(state.CURRENTPOINTER, 0);
  EXPECT_EQ(state.PENDINGADD, 0);
  EXPECT_FALSE(state.SAVEROUND);
  EXPECT_EQ(state.LISTBYSCORE, ListOrder::Course);
  EXPECT_TRUE(isBlank(state.RLG.COURSE));
  EXPECT_EQ(state.RLG.NUMBER, 0);
  EXPECT_TRUE(isBlank(state.CHG.DATEKEY));
  // CURRENTRECORD is blanks through and through, numbers included.
  EXPECT_EQ(state.CURRENTRECORD.NUMBER, 0x20202020);
  EXPECT_TRUE(state.rounds.ALLQUEUE.empty());
  EXPECT_TRUE(state.CQUEUE.empty());
}

} // namespace
} // namespace rl
