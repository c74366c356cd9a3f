// Sort texts, purge tests, re-linking to courses, placeholders and stamps.
#include "records/round_rules.h"

#include "records/course_index.h"

#include "records/table_declarations.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace rl {
namespace {

// Builds rounds and small course queues by hand and checks which records a load drops, how the
// sort texts are made and how a round finds its course. That last step works in two directions:
// relinkToCourse goes from the stored number to the first matching course, while lastCourseOf goes
// from name and tee to the last match. Both answers depend on the queue's own order, which differs
// from the order of the adds.
RoundRecord roundOn(std::string_view course, std::uint8_t score) {
  RoundRecord round;
  clearRecord(round);
  setText(round.COURSE, course);
  round.SCORE = score;
  return round;
}

CourseQueueEntry courseEntry(std::string_view name, std::string_view tees, std::int32_t number,
                             std::int16_t rating = 72) {
  CourseRecord course = placeholderCourse();
  setText(course.COURSENAME, name);
  setText(course.TEES, tees);
  course.NUMBER = number;
  course.RATING = Decimal(rating);
  // Adding 100 keeps the second argument apart from the course number, so a mix-up of the two
  // would show.
  return makeCourseQueueEntry(course, number + 100);
}

TEST(SortTexts, CourseThenScoreAndScoreThenCourse) {
  struct Case {
    std::string course;
    std::uint8_t score;
    std::string courseKey;
    std::string scoreKey;
  };
  // Forty characters fill COURSE completely, leaving no trailing blank to remove. The sort text
  // then needs 40 + 3 + 3 = 46 characters and must come out whole.
  const std::string longName(40, 'x');
  const Case cases[] = {
      {"Pebble Beach", 85, "Pebble Beach - 85", "85 - Pebble Beach"},
      // Only trailing blanks are removed.
      {"  Old Course", 100, "  Old Course - 100", "100 -   Old Course"},
      {"Links", 0, "Links - 0", "0 - Links"},
      {longName, 104, longName + " - 104", "104 - " + longName},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.course);
    RoundRecord round = roundOn(c.course, c.score);
    buildSortTexts(round);
    EXPECT_EQ(trimmedText(round.COURSEKEY), c.courseKey);
    EXPECT_EQ(trimmedText(round.SCOREKEY), c.scoreKey);
  }
}

// Score keys compare as text, not as numbers: "100 - Links" against "85 - Links" is settled at the
// first character, where '1' comes before '8'.
TEST(SortTexts, ThreeDigitScoresSortBeforeTwoDigitScores) {
  RoundRecord hundred = roundOn("Links", 100);
  RoundRecord eightyFive = roundOn("Links", 85);
  buildSortTexts(hundred);
  buildSortTexts(eightyFive);
  EXPECT_LT(compareText(fieldText(hundred.SCOREKEY), fieldText(eightyFive.SCOREKEY)), 0);
}

TEST(PurgeAtLoad, MarkedOrNamelessRecordsGo) {
  RoundRecord kept = roundOn("Links", 80);
  EXPECT_FALSE(purgedAtLoad(kept));
  RoundRecord marked = kept;
  marked.DELETED = 1;
  EXPECT_TRUE(purgedAtLoad(marked));
  // A blank name is enough on its own: the stroke on hole 1 does not save the round.
  RoundRecord nameless = roundOn("", 80);
  nameless.STROKES[hole(1)] = 5;
  EXPECT_TRUE(purgedAtLoad(nameless));

  CourseRecord course = placeholderCourse();
  // The placeholder goes only because its name is blank; once the name is set, the same record
  // stays.
  EXPECT_TRUE(purgedAtLoad(course));
  setText(course.COURSENAME, "Links");
  EXPECT_FALSE(purgedAtLoad(course));
  course.DELETED = 1;
  EXPECT_TRUE(purgedAtLoad(course));
}

TEST(Relink, FirstCourseWithTheNumberSuppliesNameTeeAndPar) {
  CourseQueue courses(courseQueueOrder());
  courses.add(courseEntry("Zebra Links", "Red", 7, 70));
  courses.add(courseEntry("   Augusta National Golf Club Extra", "  Championship", 7, 72));
  courses.add(courseEntry("Other", "White", 8, 69));

  RoundRecord round = roundOn("Old name", 90);
  // The link goes by number alone. "Old name" matches no course, yet the round is linked and that
  // text replaced.
  round.NUMBER = 7;
  // Leading blanks must go before the cut: cutting first would spend three of the 30 places on
  // them and end the name at "Club".
  EXPECT_TRUE(relinkToCourse(round, CourseIndex(courses)));
  // "   Augusta..." sorts first; its name loses its leading blanks and is cut
  // to 30 characters.
  EXPECT_EQ(trimmedText(round.COURSE), "Augusta National Golf Club Ext");
  EXPECT_EQ(trimmedText(round.TEES), "Championship");
  EXPECT_EQ(round.COURSERATING.value(), Decimal(72));
}

TEST(Relink, MissingCourseNamesTheRoundDeletedAndKeepsTheRest) {
  CourseQueue courses(courseQueueOrder());
  courses.add(courseEntry("Links", "White", 3));
  RoundRecord round = roundOn("Gone Course", 90);
  round.NUMBER = 9;
  setText(round.TEES, "Blue");
  round.COURSERATING = Decimal(71);
  // No course has number 9, so the result is false, and tee and rating keep what the round held
  // before.
  EXPECT_FALSE(relinkToCourse(round, CourseIndex(courses)));
  EXPECT_EQ(trimmedText(round.COURSE), "Deleted");
  EXPECT_EQ(trimmedText(round.TEES), "Blue");
  EXPECT_EQ(round.COURSERATING.value(), Decimal(71));
}

TEST(CourseOfRound, LastMatchOfNameAndTeeWins) {
  CourseQueue courses(courseQueueOrder());
  courses.add(courseEntry("Links", "White", 1));
  courses.add(courseEntry("Links", "Blue", 2));
  courses.add(courseEntry(" Links", "White", 3));
  RoundRecord round = roundOn("Links", 80);
  setText(round.TEES, "White");
  // " Links" sorts first; both White entries match, the later one wins.
  EXPECT_EQ(courses.at(1).NUMBER, 3);
  EXPECT_EQ(lastCourseOf(courses, round), 3u);
  EXPECT_EQ(courses.at(3).NUMBER, 1);
  setText(round.TEES, "Gold");
  // Positions count from 1, which leaves 0 free to mean that no course matches.
  EXPECT_EQ(lastCourseOf(courses, round), 0u);
  // Case counts.
  setText(round.TEES, "white");
  EXPECT_EQ(lastCourseOf(courses, round), 0u);
}

// A round saved on a course whose name is longer than the 30 characters a
// load links keeps the whole name until a writable load cuts it; the look-up
// finds its course either way, as the load's link does.
TEST(CourseOfRound, ALongCourseNameMatchesWhetherOrNotTheRoundHoldsItCut) {
  CourseQueue courses(courseQueueOrder());
  courses.add(courseEntry("Augusta National Golf Club Extra", "Championship", 1));
  // Both names agree in their first 30 characters, so only the tee tells these courses apart.
  courses.add(courseEntry("Augusta National Golf Club Ext", "White", 2));
  for (const char *held : {"Augusta National Golf Club Extra", "Augusta National Golf Club Ext"}) {
    SCOPED_TRACE(held);
    RoundRecord round = roundOn(held, 80);
    setText(round.TEES, "Championship");
    const std::size_t found = lastCourseOf(courses, round);
    ASSERT_NE(found, 0u);
    EXPECT_EQ(courses.at(found).NUMBER, 1);
  }
}

// Names and tees that would be equal joined ("AB" + "C" and "A" + "BC") are
// different courses to the index the load and the statistics use.
TEST(CourseOfRound, NameAndTeeAreComparedEachOnItsOwn) {
  CourseQueue courses(courseQueueOrder());
  courses.add(courseEntry("AB", "C", 1));
  courses.add(courseEntry("A", "BC", 2));
  const CourseIndex index(courses);
  for (const auto &[name, tee, number] : {std::tuple{"AB", "C", 1}, std::tuple{"A", "BC", 2}}) {
    RoundRecord round = roundOn(name, 80);
    setText(round.TEES, tee);
    const std::size_t found = index.lastCourseOf(round);
    ASSERT_NE(found, 0u) << name << "/" << tee;
    EXPECT_EQ(courses.at(found).NUMBER, number) << name << "/" << tee;
  }
  // A third way to split the same joined text: "ABC" with a blank tee must match neither course.
  RoundRecord round = roundOn("ABC", 80);
  setText(round.TEES, "");
  EXPECT_EQ(index.lastCourseOf(round), 0u);
}

TEST(Placeholder, ClearedRecordWithEqualStamps) {
  const RoundRecord round = placeholderRound(Stamp{81234, 4500001});
  EXPECT_EQ(round.DELETED, 0);
  EXPECT_TRUE(isBlank(round.COURSE));
  EXPECT_EQ(round.CREATED.DATE, 81234);
  EXPECT_EQ(round.CREATED.TIME, 4500001);
  EXPECT_EQ(round.CHANGED.DATE, 81234);
  EXPECT_EQ(round.CHANGED.TIME, 4500001);

  RoundRecord saved = round;
  // Only CHANGED moves, from 81234 to 81240; CREATED keeps the placeholder's stamp.
  stampChanged(saved, Stamp{81240, 1});
  EXPECT_EQ(saved.CREATED.DATE, 81234);
  EXPECT_EQ(saved.CHANGED.DATE, 81240);
  EXPECT_EQ(saved.CHANGED.TIME, 1);
}

} // namespace
} // namespace rl
