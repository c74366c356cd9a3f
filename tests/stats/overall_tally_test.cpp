// The kept sums against a whole pass: random rounds added, changed and
// deleted, the figures of every tab compared after each step with those of
// a pass that rounds each partial sum as it goes.
#include "stats/overall_tally.h"

#include "records/round_rules.h"
#include "records/table_declarations.h"
#include "stats/background_tally.h"
#include "stats/overall_totals.h"
#include "stats/round_statistics.h"
#include "tests/stats/memory_courses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <vector>

namespace rl {
namespace {

// The figures of tab over rounds in file order, each partial sum stored as
// its two-decimal figure stores it, as the pass is specified.
OverallFigures wholePass(const std::vector<RoundRecord> &rounds, std::string_view tab,
                         const CourseQueue &CQUEUE, MemoryCourses &courses) {
  OverallFigures t;
  for (const RoundRecord &round : rounds) {
    if (!sameText(tab, "ALL") && !sameText(tab, fieldText(round.COURSE))) continue;
    if (round.HOLES != 18 || round.DELETED != 0) continue;
    CourseRecord course;
    clearRecord(course);
    if (const std::size_t match = lastCourseOf(CQUEUE, round))
      courses.read(CQUEUE.at(match).POINTER, course);
    RoundFigures r;
    ROUNDADD(round, course, r);
    ++t.TOT18ROUNDS;
    t.TOTDRIVEHOLES += r.DRIVEHOLES;
    t.TOT3HOLES += r.X;
    t.TOT4HOLES += r.Y;
    t.TOT5HOLES += r.Z;
    if (r.RSTROKES < t.TOTBEST) t.TOTBEST = r.RSTROKES;
    if (t.TOTWORST < r.RSTROKES) t.TOTWORST = r.RSTROKES;
    t.AVESTROKESOVER =
        twoPlaces(t.AVESTROKESOVER + Decimal(r.RSTROKES) - round.COURSERATING.value());
    t.AVESTROKES += Decimal(r.RSTROKES);
    t.AVEPUTTSHOLE = twoPlaces(t.AVEPUTTSHOLE + Decimal(r.RPUTTS) / Decimal(round.HOLES));
    t.AVEPUTTSROUND += Decimal(r.RPUTTS);
    t.AVEDRIVE += Decimal(r.RDRIVE) * Decimal(r.DRIVEHOLES);
    t.AVEGREENS += Decimal(r.RGREENS);
    t.AVEBUNKERS += Decimal(r.RBUNKERS);
    t.AVEWATER += Decimal(r.RWATER);
    t.AVEOOB += Decimal(r.ROOB);
    t.AVELOSTBALLS += Decimal(r.RLB);
    t.AVEFAIRWAY += Decimal(r.RFAIR);
    t.AVEPAR3 = twoPlaces(t.AVEPAR3 + r.RPAR3 * Decimal(r.X));
    t.AVEPAR4 = twoPlaces(t.AVEPAR4 + r.RPAR4 * Decimal(r.Y));
    t.AVEPAR5 = twoPlaces(t.AVEPAR5 + r.RPAR5 * Decimal(r.Z));
    t.TOTMONEY += round.MONEY;
    t.TOTEAGLES += r.REAGLES;
    t.TOTBIRDIES += r.RBIRDIES;
    t.TOTPARS += r.RPARS;
    t.TOTBOGIES += r.RBOGIES;
    t.TOTLOST += r.RLB;
  }
  const auto mean = [](Decimal &sum, std::int32_t count) { sum = twoPlaces(sum / Decimal(count)); };
  for (Decimal *figure :
       {&t.AVESTROKESOVER, &t.AVESTROKES, &t.AVEPUTTSHOLE, &t.AVEPUTTSROUND, &t.AVEGREENS,
        &t.AVEBUNKERS, &t.AVEWATER, &t.AVEOOB, &t.AVELOSTBALLS, &t.AVEFAIRWAY})
    mean(*figure, t.TOT18ROUNDS);
  mean(t.AVEDRIVE, t.TOTDRIVEHOLES);
  mean(t.AVEPAR3, t.TOT3HOLES);
  mean(t.AVEPAR4, t.TOT4HOLES);
  mean(t.AVEPAR5, t.TOT5HOLES);
  return t;
}

class Tally : public ::testing::Test {
protected:
  MemoryCourses courses;
  CourseQueue CQUEUE{courseQueueOrder()};
  std::mt19937 random{2026};
  CourseRecord COU;
  RoundFigures figures;
  OverallTally tally;

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

  void addCourse(std::string_view name, std::string_view tees, std::int32_t recordNumber) {
    CourseRecord c = placeholderCourse();
    setText(c.COURSENAME, name);
    setText(c.TEES, tees);
    for (int h = 1; h <= kHoles; ++h)
      c.HAND[hole(h)] = static_cast<std::uint8_t>(below(7)); // 3 to 5 mostly, also 0, 1, 2, 6
    courses.byNumber[recordNumber] = c;
    CQUEUE.add(makeCourseQueueEntry(c, recordNumber));
  }

  // A round on one of the courses (or on none listed, or a case variant of
  // one), mostly of 18 holes, now and then marked deleted.
  RoundRecord randomRound() {
    static constexpr const char *kCourses[] = {"Links", "Abbey", "links", "Gone"};
    RoundRecord r;
    clearRecord(r);
    setText(r.COURSE, kCourses[below(4)]);
    setText(r.TEES, below(2) ? "White" : "Blue");
    r.HOLES = below(5) ? 18 : 9;
    r.DELETED = below(20) == 0;
    r.COURSERATING = Decimal(660 + below(120)) / Decimal(10);
    r.MONEY = static_cast<std::int16_t>(below(90));
    for (int h = 1; h <= kHoles; ++h) {
      r.STROKES[hole(h)] = static_cast<std::int16_t>(below(9)); // 0: not played
      // Putts below 0 only from a damaged file; their sum can then be
      // negative too.
      r.HOLEPUTTS[hole(h)] = static_cast<std::int16_t>(below(30) ? below(4) : -below(4));
      r.DRIVE[hole(h)] = static_cast<std::int16_t>(below(3) ? 0 : 150 + below(150));
      r.GREEN[hole(h)] = below(2);
      r.FAIRWAY[hole(h)] = below(2);
      r.SAND[hole(h)] = below(2);
      r.WATER[hole(h)] = below(2);
      r.OOB[hole(h)] = below(2);
      r.LOST[hole(h)] = below(2);
    }
    return r;
  }
};

TEST_F(Tally, RandomChangesKeepTheFiguresOfAWholePass) {
  addCourse("Links", "White", 7);
  addCourse("Links", "Blue", 8);
  addCourse("Abbey", "White", 9);
  addCourse("Links", "White", 10); // the last of the same name and tee supplies the pars
  addCourse("links", "Blue", 11);
  const char *const tabs[] = {"ALL", "Links", "links", "Abbey", "Gone", "Nowhere"};

  // The file's rounds in record-number order: a change or deletion takes a
  // round out, a save adds its new version at the end.
  std::vector<RoundRecord> file;
  tally.restart("ALL", CQUEUE);
  for (int step = 0; step < 1500; ++step) {
    const int action = file.empty() ? 0 : below(3);
    if (action != 0) {
      const std::size_t at = static_cast<std::size_t>(below(static_cast<int>(file.size())));
      tally.uncount(file[at], courses, COU, figures);
      file.erase(file.begin() + static_cast<std::ptrdiff_t>(at));
    }
    if (action != 2) {
      file.push_back(randomRound());
      tally.count(file.back(), courses, COU, figures);
    }
    if (step % 50 != 49) continue;
    for (const char *tab : tabs) {
      SCOPED_TRACE(testing::Message() << "step " << step << ", tab " << tab);
      ASSERT_TRUE(tally.covers(tab, CQUEUE));
      ASSERT_EQ(tally.figures(tab), wholePass(file, tab, CQUEUE, courses));
    }
  }
}

TEST_F(Tally, CoversOnlyItsTabWithItsCourseList) {
  addCourse("Links", "White", 7);
  tally.restart("Links", CQUEUE);
  EXPECT_TRUE(tally.covers("Links", CQUEUE));
  EXPECT_FALSE(tally.covers("ALL", CQUEUE));
  EXPECT_FALSE(tally.covers("links", CQUEUE));

  tally.restart("ALL", CQUEUE);
  EXPECT_TRUE(tally.covers("links", CQUEUE));
  // Another course list can measure the same rounds against other pars.
  addCourse("Abbey", "White", 9);
  EXPECT_FALSE(tally.covers("ALL", CQUEUE));
  tally.restart("ALL", CQUEUE);
  tally.forget();
  EXPECT_FALSE(tally.covers("ALL", CQUEUE));
}

// Counted on a thread of its own, rounds give the tally, the course buffer
// and the round figures that counting them here gives; a course record that
// cannot be read leaves the counting here, where the pass meets the failure.
TEST_F(Tally, CountingOnAThreadOfItsOwnEndsAsCountingHere) {
  addCourse("Links", "White", 7);
  addCourse("Links", "Blue", 8);
  addCourse("Abbey", "White", 9);
  addCourse("links", "Blue", 11);
  addCourse("Unplayed", "Red", 12);
  std::vector<RoundRecord> file;
  for (int i = 0; i < 1300; ++i) // five batches and a part
    file.push_back(randomRound());
  const char *const tabs[] = {"ALL", "Links", "links", "Abbey", "Gone"};

  for (const std::size_t rounds : {std::size_t{0}, std::size_t{3}, file.size()}) {
    SCOPED_TRACE(testing::Message() << rounds << " rounds");
    CourseRecord hereCourse = placeholderCourse(), awayCourse = hereCourse;
    RoundFigures hereFigures, awayFigures;
    hereFigures.RSTROKES = awayFigures.RSTROKES = 99; // what an earlier round left
    OverallTally here, away;
    here.restart("ALL", CQUEUE);
    for (std::size_t i = 0; i < rounds; ++i)
      here.count(file[i], courses, hereCourse, hereFigures);
    away.restart("ALL", CQUEUE);
    const auto counting = BackgroundTally::start(away, courses, CQUEUE, awayCourse, awayFigures);
    ASSERT_TRUE(counting);
    for (std::size_t i = 0; i < rounds; ++i)
      counting->count(file[i]);
    counting->finish();
    for (const char *tab : tabs)
      EXPECT_EQ(away.figures(tab), here.figures(tab)) << tab;
    EXPECT_TRUE(away.covers("ALL", CQUEUE));
    EXPECT_EQ(std::memcmp(&awayCourse, &hereCourse, sizeof hereCourse), 0);
    EXPECT_EQ(awayFigures, hereFigures);
  }

  struct Failing : MemoryCourses {
    bool read(std::int32_t recordNumber, CourseRecord &course) override {
      MemoryCourses::read(recordNumber, course);
      return recordNumber != 12;
    }
  } failing;
  failing.byNumber = courses.byNumber;
  CourseRecord course = placeholderCourse();
  const CourseRecord before = course;
  EXPECT_FALSE(BackgroundTally::start(tally, failing, CQUEUE, course, figures));
  EXPECT_EQ(std::memcmp(&course, &before, sizeof course), 0);
}

} // namespace
} // namespace rl
