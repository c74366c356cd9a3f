// The overall pass over the rounds of a tab.
#include "stats/overall_totals.h"

#include "records/round_rules.h"
#include "records/table_declarations.h"
#include "tests/stats/memory_courses.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace rl {
namespace {

// A player file in memory: the placeholder, then the given rounds.
class MemoryRounds : public RoundSource {
public:
  // The placeholder sits at index 0, so the first round a test adds is record 1.
  std::vector<RoundRecord> records{placeholderRound(Stamp{80000, 1})};
  std::size_t failAt = SIZE_MAX; // the read of this record fails
  int begun = 0, ended = 0;

  void begin() override { ++begun; }
  bool next(RoundRecord &round) override {
    // A failed read and the end of the records both return false, and neither moves the position
    // on, so the pass sees them as the same thing.
    if (read_ >= records.size() || read_ == failAt) return false;
    round = records[read_++];
    return true;
  }
  void end() override { ++ended; }
  // Ready for another pass over the same records.
  void rewind() { read_ = 0; }

private:
  std::size_t read_ = 0;
};

class Totals : public ::testing::Test {
protected:
  MemoryRounds rounds;
  MemoryCourses courses;
  CourseQueue CQUEUE{courseQueueOrder()};
  RoundRecord RLG;
  CourseRecord COU;
  Statistics stats;

  // The two record buffers start cleared. The pass works in them and leaves its last contents
  // there, which some tests inspect afterwards.
  Totals() {
    clearRecord(RLG);
    clearRecord(COU);
  }

  // A course whose holes are all par 4, listed and readable by record number.
  void addCourse(std::string_view name, std::string_view tees, std::int32_t recordNumber,
                 int par = 4) {
    CourseRecord c = placeholderCourse();
    setText(c.COURSENAME, name);
    setText(c.TEES, tees);
    for (int h = 1; h <= kHoles; ++h)
      c.HAND[hole(h)] = static_cast<std::uint8_t>(par);
    // The record number links the two halves: the queue entry made below carries it, and the
    // stored course is found under it.
    courses.byNumber[recordNumber] = c;
    CQUEUE.add(makeCourseQueueEntry(c, recordNumber));
  }

  // An 18-hole round with the given total of strokes, spread over the holes.
  RoundRecord &addRound(std::string_view course, int strokes, int holes = 18) {
    RoundRecord r;
    clearRecord(r);
    setText(r.COURSE, course);
    setText(r.TEES, "White");
    r.HOLES = static_cast<std::uint8_t>(holes);
    // The rating of 72 is what the means over par are measured against. It comes from the round,
    // so tests without a listed course can expect them too.
    r.COURSERATING = Decimal(72);
    // The remainder goes to the first holes: 80 strokes over 18 holes give 5 on holes 1 to 8 and 4
    // on the other ten, 40 + 40.
    for (int h = 1; h <= holes; ++h)
      r.STROKES[hole(h)] = static_cast<std::int16_t>(strokes / holes + (h <= strokes % holes));
    rounds.records.push_back(r);
    // The reference points into the vector, so it must be used before the next addRound, which may
    // move the records.
    return rounds.records.back();
  }

  void run(std::string_view tab = "ALL") {
    overallPass(rounds, courses, CQUEUE, tab, RLG, COU, stats);
  }
};

// The mean is 161 / 2 = 80.50, less the rating of 72 gives 8.50.
TEST_F(Totals, StrokeMeansOverPar) {
  addCourse("Links", "White", 7);
  addRound("Links", 80);
  addRound("Links", 81);
  run();
  const OverallFigures &t = stats.overall;
  EXPECT_EQ(t.TOT18ROUNDS, 2);
  EXPECT_EQ(t.AVESTROKES, Decimal("80.50"));
  EXPECT_EQ(t.AVESTROKESOVER, Decimal("8.50"));
  EXPECT_EQ(t.TOTBEST, 80);
  EXPECT_EQ(t.TOTWORST, 81);
  EXPECT_EQ(rounds.begun, 1);
  EXPECT_EQ(rounds.ended, 1);
}

TEST_F(Totals, RoundsUnderParGiveANegativeMeanOverPar) {
  addRound("Links", 70);
  run();
  EXPECT_EQ(stats.overall.AVESTROKESOVER, Decimal(-2));
}

// Rounds whose putts are spread over the 18 holes.
void givePutts(RoundRecord &r, int putts) {
  for (int h = 1; h <= kHoles; ++h)
    r.HOLEPUTTS[hole(h)] = static_cast<std::int16_t>(putts / 18 + (h <= putts % 18));
}

// 31 / 18 is kept as 1.72; adding 1.6667 gives 3.3867, kept as 3.39, and once more 5.0567, kept as
// 5.06. A third of that is 1.6867, so 1.69.
TEST_F(Totals, PuttsPerHoleKeepTwoDecimalsAtEveryStep) {
  for (int putts : {31, 30, 30})
    givePutts(addRound("Links", 80), putts);
  run();
  // Partial sums 1.72, 3.39, 5.06.
  EXPECT_EQ(stats.overall.AVEPUTTSHOLE, Decimal("1.69"));
  EXPECT_EQ(stats.overall.AVEPUTTSROUND, Decimal("30.33"));

  // 20 and 23 putts: 1.11 + 1.28 = 2.39 -> 1.20, where the exact sum
  // 2.3889 would give 1.19.
  rounds.records.resize(1);
  // Without this the position would still be 4, past the three records now present, and the second
  // pass would read nothing.
  rounds.rewind();
  for (int putts : {20, 23})
    givePutts(addRound("Links", 80), putts);
  run();
  EXPECT_EQ(stats.overall.AVEPUTTSHOLE, Decimal("1.20"));
}

TEST_F(Totals, DriveAndParAveragesFromTheRoundFigures) {
  addCourse("Links", "White", 7, 3);
  RoundRecord &a = addRound("Links", 58); // 18 holes of 3 or 4 on par 3
  // The average of 250 and 231 is 240.5, cut to 240, which is why the total below uses 240 x 2.
  a.DRIVE[0] = 250;
  a.DRIVE[1] = 231;
  RoundRecord &b = addRound("Links", 54);
  b.DRIVE[0] = 200;
  run();
  const OverallFigures &t = stats.overall;
  // (240 x 2 + 200 x 1) / 3: the first round's drive total is restored only
  // up to its whole-number average.
  EXPECT_EQ(t.TOTDRIVEHOLES, 3);
  EXPECT_EQ(t.AVEDRIVE, Decimal("226.67"));
  EXPECT_EQ(t.TOT3HOLES, 36);
  EXPECT_EQ(t.TOT4HOLES, 0);
  // 3.22 x 18 + 3 x 18 = 111.96 over 36 holes.
  EXPECT_EQ(t.AVEPAR3, Decimal("3.11"));
  EXPECT_EQ(t.AVEPAR4, Decimal(0));
  // 58 strokes over 18 holes are fourteen 3s and four 4s, so the first round has 14 pars and 4
  // bogeys; the second adds 18 pars.
  EXPECT_EQ(t.TOTPARS, 32);
  EXPECT_EQ(t.TOTBOGIES, 4);
}

// The drives add up to 40 x 14 x 250 = 140000, more than a 16-bit sum can hold, signed or not.
TEST_F(Totals, LongDriveSumsDoNotWrap) {
  addCourse("Links", "White", 7);
  for (int i = 0; i < 40; ++i) {
    RoundRecord &r = addRound("Links", 80);
    for (int h = 1; h <= 14; ++h)
      r.DRIVE[hole(h)] = 250;
  }
  run();
  EXPECT_EQ(stats.overall.AVEDRIVE, Decimal(250));
}

TEST_F(Totals, OnlyEighteenHoleRoundsOfTheTabCount) {
  addRound("Links", 40, 9);
  // Its 70 would be the best score of the tab, so counting it by mistake shows in TOTBEST as well
  // as in the number of rounds.
  RoundRecord &deleted = addRound("Links", 70);
  deleted.DELETED = 1;
  addRound("Abbey", 90);
  addRound("links", 100);
  // The placeholder never counts, even with 18 holes.
  rounds.records[0].HOLES = 18;
  setText(rounds.records[0].COURSE, "Links");
  addRound("Links", 85).MONEY = 40;

  struct Case {
    const char *tab;
    int rounds;
    int best;
    int worst;
  };
  // Course names are matched with their case, so "Links" and "links" are separate tabs, while
  // "ALL" takes the rounds of 90, 100 and 85.
  for (const Case &c : {Case{"ALL", 3, 85, 100}, Case{"Links", 1, 85, 85},
                        Case{"links", 1, 100, 100}, Case{"Abbey", 1, 90, 90}}) {
    SCOPED_TRACE(c.tab);
    rounds.rewind();
    run(c.tab);
    EXPECT_EQ(stats.overall.TOT18ROUNDS, c.rounds);
    EXPECT_EQ(stats.overall.TOTBEST, c.best);
    EXPECT_EQ(stats.overall.TOTWORST, c.worst);
  }
  // The last tab of the loop was Abbey, whose round has no money: nothing may carry over from the
  // passes before it.
  EXPECT_EQ(stats.overall.TOTMONEY, 0);
  rounds.rewind();
  run("Links");
  EXPECT_EQ(stats.overall.TOTMONEY, 40);
}

TEST_F(Totals, NoCountedRoundLeavesTheResetValues) {
  addRound("Links", 40, 9);
  // A leftover from an earlier pass, which must be gone even when no round is counted.
  stats.overall.AVEGREENS = Decimal(5);
  run();
  const OverallFigures &t = stats.overall;
  EXPECT_EQ(t.TOT18ROUNDS, 0);
  EXPECT_EQ(t.TOTBEST, 500);
  EXPECT_EQ(t.TOTWORST, 0);
  EXPECT_EQ(t.AVEGREENS, Decimal(0));
  EXPECT_EQ(t.AVEPAR3, Decimal(0));
  EXPECT_EQ(t.AVEDRIVE, Decimal(0));

  OverallFigures zeroed = t;
  zeroed.TOTBEST = 3;
  zeroed.AVESTROKES = Decimal(1);
  ZEROTOTALS(zeroed);
  EXPECT_EQ(zeroed.TOTBEST, 500);
  EXPECT_EQ(zeroed.AVESTROKES, Decimal(0));
}

// Records 7 and 8 both fit the round's name and tees, and the par 3s of record 8 must win. Record
// 9 differs in its tees and must not be used.
TEST_F(Totals, LastMatchingCourseSuppliesTheParsAndStaysLoaded) {
  addCourse("Links", "White", 7, 4);
  addCourse("Links", "White", 8, 3);
  addCourse("Links", "Blue", 9, 5);
  addRound("Links", 72);
  run();
  EXPECT_EQ(stats.overall.TOT3HOLES, 18);
  EXPECT_EQ(COU.HAND[0], 3);
  EXPECT_EQ(trimmedText(RLG.COURSE), "Links");
}

TEST_F(Totals, UnmatchedRoundCountsNoParFigures) {
  addCourse("Links", "White", 7, 5);
  addRound("Links", 90);
  addRound("Elsewhere", 72);
  run();
  // The second round's course is gone: it is counted, but not against the
  // pars of the course read before it.
  EXPECT_EQ(stats.overall.TOT18ROUNDS, 2);
  // The first round plays 18 fives on par 5. Had its course stayed in use for the second, this
  // would be 36, and the second round's fours would count as birdies.
  EXPECT_EQ(stats.overall.TOT5HOLES, 18);
  EXPECT_EQ(stats.overall.TOTPARS, 18);
  EXPECT_EQ(stats.round.RPARS, 0);
  EXPECT_EQ(COU.HAND[0], 0);
}

TEST_F(Totals, AFailedReadEndsThePassWithTheMeansSoFar) {
  addRound("Links", 80);
  addRound("Links", 90);
  // Index 2 is the round of 90, after the placeholder and the round of 80. The source must still
  // be ended once.
  rounds.failAt = 2;
  run();
  EXPECT_EQ(stats.overall.TOT18ROUNDS, 1);
  EXPECT_EQ(stats.overall.AVESTROKES, Decimal(80));
  EXPECT_EQ(rounds.ended, 1);
}

TEST(TwoDecimalFigures, RoundTwiceOnTheWayToOneDecimal) {
  // 3.449 becomes 3.45 and then 3.5, while rounding straight to one decimal would give 3.4.
  const Decimal stored = twoPlaces(Decimal("3.449"));
  EXPECT_EQ(stored, Decimal("3.45"));
  EXPECT_EQ(stored.rounded(1), Decimal("3.5"));
}

} // namespace
} // namespace rl
