// The WHS figures against cases worked out by hand from the Rules of
// Handicapping. Unless a case says otherwise the tee is rated 72.0 with a
// slope of 113 on a par-72 course (every hole par 4, stroke index = hole
// number), so a Score Differential is simply the adjusted gross minus 72; the
// score to beat is found by the same calculation.
#include "handicap/tee_figures.h"
#include "handicap/whs.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <string>

namespace rl::handicap {
namespace {

constexpr std::int32_t kFirstDay = 80000;

// A round of `gross` strokes spread evenly: fours, with the strokes over 72
// added one per hole from hole 1 on (or taken off for a gross under 72).
PlayedRound roundOf(int gross, int dayOffset, int ratingTenths = 720, int slope = 113) {
  PlayedRound r;
  r.day = kFirstDay + dayOffset;
  r.ratingTenths = ratingTenths;
  r.slope = slope;
  for (int h = 0; h < kHoles; ++h) {
    r.par[h] = 4;
    r.strokeIndex[h] = h + 1;
    r.strokes[h] = 4;
  }
  for (int extra = gross - 72, h = 0; extra != 0; extra += extra > 0 ? -1 : 1, h = (h + 1) % kHoles)
    r.strokes[h] += extra > 0 ? 1 : -1;
  return r;
}

// One round a day from day 1 on.
std::vector<PlayedRound> roundsOf(const std::vector<int> &grosses) {
  std::vector<PlayedRound> rounds;
  for (std::size_t i = 0; i < grosses.size(); ++i)
    rounds.push_back(roundOf(grosses[i], int(i) + 1));
  return rounds;
}

std::vector<int> indexes(const HandicapHistory &h) {
  std::vector<int> out;
  for (const ScoredRound &r : h.rounds)
    out.push_back(r.indexTenths.value_or(-999));
  return out;
}

std::vector<std::size_t> countingRounds(const HandicapHistory &h) {
  std::vector<std::size_t> out;
  for (const ScoredRound &r : h.rounds)
    if (r.counts) out.push_back(r.source + 1);
  return out;
}

TEST(WhsFormulas, RoundingDifferentialAndCourseHandicap) {
  // Rule 5.1 (and its example of minus differentials): nearest tenth, .5
  // upwards, for a minus value "upward towards 0": -1.54 and -1.55 give -1.5,
  // -1.56 gives -1.6. Rule 6.1 rounds a Course Handicap the same way.
  EXPECT_EQ(roundedHalfUp(-154, 10), -15);
  EXPECT_EQ(roundedHalfUp(-155, 10), -15);
  EXPECT_EQ(roundedHalfUp(-156, 10), -16);
  EXPECT_EQ(roundedHalfUp(155, 10), 16);
  EXPECT_EQ(roundedHalfUp(-565, 10), -56);
  EXPECT_EQ(roundedHalfUp(7, -2), -3);
  EXPECT_EQ(roundedHalfUp(-24, 10), -2);

  // 113 / 125 x (90 - 71.4) = 0.904 x 18.6 = 16.8144 -> 16.8
  EXPECT_EQ(scoreDifferential(90, 714, 125), 168);
  // 113 / 131 x (85 - 69.8) = 15.2 x 0.86260 = 13.1115 -> 13.1
  EXPECT_EQ(scoreDifferential(85, 698, 131), 131);
  // under the rating: 113 / 130 x (68 - 72.0) = -3.4769 -> -3.5
  EXPECT_EQ(scoreDifferential(68, 720, 130), -35);
  // slope 113: the differential is the gross minus the rating
  EXPECT_EQ(scoreDifferential(87, 720, 113), 150);

  // 12.3 x 131 / 113 + (71.4 - 72) = 14.2593 - 0.6 = 13.659 -> 14
  EXPECT_EQ(courseHandicap(123, 131, 714, 72), 14);
  // 5.0 x 113 / 113 + (72.5 - 72) = 5.5 -> 6 (Rule 6.1: .5 upwards)
  EXPECT_EQ(courseHandicap(50, 113, 725, 72), 6);
  // plus 2.5 on a tee rated at its par: -2.5 -> -2 (Rule 6.1: .5 upwards)
  EXPECT_EQ(courseHandicap(-25, 113, 720, 72), -2);
  // plus 2.0: -2.0 x 120 / 113 + (70.1 - 71) = -2.1239 - 0.9 = -3.0239 -> -3
  EXPECT_EQ(courseHandicap(-20, 120, 701, 71), -3);
}

TEST(WhsFormulas, PlayingHandicapFromTheFullCourseHandicap) {
  // 27.7 x 129 / 113 + (71.1 - 72) = 31.622 - 0.9 = 30.722: Course Handicap
  // 31; at 95 % 29.186 -> 29, at 85 % 26.114 -> 26 (Rule 6.2).
  EXPECT_EQ(courseHandicap(277, 129, 711, 72), 31);
  EXPECT_EQ(playingHandicap(277, 129, 711, 72, 95), 29);
  EXPECT_EQ(playingHandicap(277, 129, 711, 72, 85), 26);
  // Rule 6.1, note: the allowance applies to the full value, rounded once at
  // the end: 12.4 x 85 % = 10.54 -> 11 (the rounded 12 x 85 % would give 10).
  EXPECT_EQ(courseHandicap(124, 113, 720, 72), 12);
  EXPECT_EQ(playingHandicap(124, 113, 720, 72, 85), 11);
  // A plus handicap: -2.5 x 95 % = -2.375 -> -2.
  EXPECT_EQ(playingHandicap(-25, 113, 720, 72, 95), -2);
}

TEST(WhsFormulas, StrokesReceivedByStrokeIndex) {
  // Appendix E: past 18 the allocation starts again at stroke index 1 (it
  // counts as 19, then as 37); a plus handicap gives strokes back from 18.
  const struct {
    int courseHandicap, strokeIndex, strokes;
  } cases[] = {
      {0, 1, 0},   {1, 1, 1},    {1, 2, 0},   {18, 18, 1},  {19, 1, 2},
      {19, 2, 1},  {37, 1, 3},   {37, 2, 2},  {40, 4, 3},   {40, 5, 2},
      {54, 18, 3}, {-1, 18, -1}, {-1, 17, 0}, {-3, 16, -1}, {-3, 15, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(strokesReceived(c.courseHandicap, c.strokeIndex), c.strokes)
        << c.courseHandicap << " on stroke index " << c.strokeIndex;
}

TEST(WhsFormulas, NetDoubleBogeyByStrokeIndex) {
  for (int si = 1; si <= kHoles; ++si) {
    SCOPED_TRACE(si);
    // Course Handicap 18: one stroke on every hole, so par + 3 everywhere.
    EXPECT_EQ(holeMaximum(4, si, 18), 7);
    // Course Handicap 30: one stroke on every hole and a second on stroke
    // indexes 1-12 (30 - 18 = 12): par + 4 there, par + 3 on 13-18.
    EXPECT_EQ(holeMaximum(4, si, 30), si <= 12 ? 8 : 7);
    // No index yet: par + 5.
    EXPECT_EQ(holeMaximum(4, si, std::nullopt), 9);
    // Plus 2: the strokes go back on stroke indexes 18 and 17: par + 1 there.
    EXPECT_EQ(holeMaximum(4, si, -2), si >= 17 ? 5 : 6);
  }
}

TEST(WhsHistory, IndexFromFewAndManyScores) {
  struct Case {
    const char *name;
    std::vector<int> grosses;
    std::vector<int> indexAfterEach;   // tenths; -999 = no index yet
    std::vector<std::size_t> counting; // rounds (from 1) of today's index
  };
  // Differentials of the 20-round card (gross - 72), round by round:
  //  1:14  2:12  3:16  4:11  5:13  6:15  7:10  8:17  9:12 10:14
  // 11:11 12:13 13:18 14:9  15:14 16:12 17:16 18:13 19:11 20:15
  const std::vector<int> twenty = {86, 84, 88, 83, 85, 87, 82, 89, 84, 86,
                                   83, 85, 90, 81, 86, 84, 88, 85, 83, 87};
  std::vector<int> twentyFive = twenty;
  // 21:16 22:10 23:14 24:12 25:13
  twentyFive.insert(twentyFive.end(), {88, 82, 86, 84, 85});
  const Case cases[] = {
      // 18.0, 13.0, 16.0: 3 scores -> lowest 13.0 - 2.0 = 11.0
      {"three", {90, 85, 88}, {-999, -999, 110}, {2}},
      // + 14.0: 4 scores -> lowest 13.0 - 1.0 = 12.0
      {"four", {90, 85, 88, 86}, {-999, -999, 110, 120}, {2}},
      // + 12.0: 5 -> lowest 12.0; + 15.0: 6 -> (12 + 13) / 2 - 1.0 = 11.5
      {"six", {90, 85, 88, 86, 84, 87}, {-999, -999, 110, 120, 120, 115}, {2, 5}},
      // after  3: lowest 12 - 2 = 10.0      after  4: 11 - 1 = 10.0
      // after  5: 11.0                      after  6: (11+12)/2 - 1 = 10.5
      // after  7: (10+11)/2 = 10.5          after  8: 10.5
      // after  9: (10+11+12)/3 = 11.0       after 10: 11.0
      // after 11: (10+11+11)/3 = 10.67 -> 10.7
      // after 12: (10+11+11+12)/4 = 11.0    after 13: 11.0
      // after 14: (9+10+11+11)/4 = 10.25 -> 10.3
      // after 15: (9+10+11+11+12)/5 = 10.6  after 16: 10.6
      // after 17: (9+10+11+11+12+12)/6 = 10.83 -> 10.8   after 18: 10.8
      // after 19: (9+10+11+11+11+12+12)/7 = 10.857 -> 10.9
      // after 20: (9+10+11+11+11+12+12+12)/8 = 88/8 = 11.0
      // Low Handicap Index 10.0: a rise of 1.0, no cap.
      {"twenty",
       twenty,
       {-999, -999, 100, 100, 110, 105, 105, 105, 110, 110,
        107,  110,  110, 103, 106, 106, 108, 108, 109, 110},
       {2, 4, 7, 9, 11, 14, 16, 19}},
      // Rounds 6-25 count: 15 10 17 12 14 11 13 18 9 14 12 16 13 11 15 16 10 14 12 13
      // lowest 8: 9 + 10 + 10 + 11 + 11 + 12 + 12 + 12 = 87 / 8 = 10.875 -> 10.9
      // (after 21: 16 pushes out round 1's 14: still 11.0; after 22: 10
      //  pushes out 12: 9+10+10+11+11+11+12+12 = 86 -> 10.75 -> 10.8;
      //  after 23: 14 out 16: 10.8; after 24: 12 out 11: 9+10+10+11+11+12+12+12
      //  = 87 -> 10.9; after 25: 13 out 13: 10.9)
      {"twenty-five",
       twentyFive,
       {-999, -999, 100, 100, 110, 105, 105, 105, 110, 110, 107, 110, 110,
        103,  106,  106, 108, 108, 109, 110, 110, 108, 108, 109, 109},
       {7, 9, 11, 14, 16, 19, 22, 24}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const HandicapHistory h = computeHistory(roundsOf(c.grosses));
    EXPECT_EQ(indexes(h), c.indexAfterEach);
    EXPECT_EQ(h.indexTenths, c.indexAfterEach.back());
    EXPECT_EQ(countingRounds(h), c.counting);
    for (const ScoredRound &r : h.rounds)
      EXPECT_FALSE(r.exceptional || r.softCapped || r.hardCapped);
  }
}

TEST(WhsHistory, NoIndexBeforeThreeScores) {
  const HandicapHistory h = computeHistory(roundsOf({90, 85}));
  EXPECT_FALSE(h.indexTenths);
  EXPECT_EQ(countingRounds(h), std::vector<std::size_t>{});
}

TEST(WhsHistory, HolesCappedAtNetDoubleBogeyOnceAnIndexExists) {
  // Three rounds of 92, 93 and 94 (differentials 20, 21, 22): index 20.0 - 2.0
  // = 18.0, Course Handicap 18.0 x 113 / 113 + 0 = 18. A fourth round of nines
  // counts 7 (par + 2 + 1) on every hole: 18 x 7 = 126, differential 54.0.
  std::vector<PlayedRound> rounds = roundsOf({92, 93, 94, 162});
  const HandicapHistory h = computeHistory(rounds);
  ASSERT_EQ(h.rounds.size(), 4u);
  EXPECT_EQ(h.rounds[0].courseHandicap, std::nullopt);
  EXPECT_EQ(h.rounds[3].courseHandicap, 18);
  EXPECT_EQ(h.rounds[3].adjustedGross, 126);
  EXPECT_EQ(h.rounds[3].differentialTenths, 540);

  // Index 30.0 (differentials 32, 33, 34 -> 32 - 2): Course Handicap 30; the
  // same nines count 8 on stroke indexes 1-12 and 7 on 13-18: 96 + 42 = 138.
  rounds = roundsOf({104, 105, 106, 162});
  const HandicapHistory high = computeHistory(rounds);
  EXPECT_EQ(high.rounds[3].courseHandicap, 30);
  EXPECT_EQ(high.rounds[3].adjustedGross, 138);

  // Before the first index a hole counts at most par + 5: a 12 counts 9.
  PlayedRound first = roundOf(72, 1);
  first.strokes[0] = 12;
  EXPECT_EQ(computeHistory({first}).rounds[0].adjustedGross, 72 - 4 + 9);
}

TEST(WhsHistory, RoundsOfOneDayShareTheIndexOfTheDayBefore) {
  // Rounds 3 and 4 on the same day: round 4 is capped as if no index existed.
  std::vector<PlayedRound> rounds = roundsOf({92, 93, 94, 162});
  rounds[3].day = rounds[2].day;
  const HandicapHistory h = computeHistory(rounds);
  EXPECT_EQ(h.rounds[3].courseHandicap, std::nullopt);
  EXPECT_EQ(h.rounds[3].adjustedGross, 18 * 9);
}

TEST(WhsHistory, ExceptionalScoresLowerTheRecentDifferentials) {
  // Five differentials of 20.0 -> index 20.0. Round 6 at 11.0 is 9.0 below it
  // (7.0 to 9.9): every differential so far loses 1.0: 19 19 19 19 19 10;
  // 6 scores -> (10 + 19) / 2 - 1.0 = 13.5 (without the reduction 14.5).
  // Round 7 at 3.0 is 10.5 below 13.5: all lose 2.0 more: 17 x5, 8, 1;
  // 7 scores -> (1 + 8) / 2 = 4.5.
  const HandicapHistory h = computeHistory(roundsOf({92, 92, 92, 92, 92, 83, 75}));
  EXPECT_EQ(indexes(h), (std::vector<int>{-999, -999, 180, 190, 200, 135, 45}));
  EXPECT_TRUE(h.rounds[5].exceptional);
  EXPECT_TRUE(h.rounds[6].exceptional);
  EXPECT_EQ(h.rounds[0].adjustmentTenths, -30);
  EXPECT_EQ(h.rounds[5].adjustmentTenths, -30);
  EXPECT_EQ(h.rounds[6].adjustmentTenths, -20);
  EXPECT_EQ(h.rounds[6].usedDifferential(), 10);
}

TEST(WhsHistory, SoftAndHardCapsOverTheLowIndexOfTheYear) {
  // Twenty differentials of 10.0, one a day: indexes 8.0 (3 scores, 10 - 2),
  // 9.0, 10.0, 9.0 (6 scores, 10 - 1), then 10.0: the Low Handicap Index of the
  // year is 8.0. Then differentials of 30.0. After 12 of them the lowest 8 of
  // the recent 20 are still tens (10.0). After 13: 7 tens + 30 = 100 / 8 = 12.5,
  // a rise of 4.5 over 8.0: 3.0 + 1.5 / 2 = 0.75 -> 0.8, index 11.8 (soft cap).
  // After 14: 6 tens + 2 x 30 = 120 / 8 = 15.0, rise 7.0: 3.0 + 2.0 = 13.0,
  // exactly the hard cap. After 15: 140 / 8 = 17.5, rise 9.5: 3.0 + 3.25
  // -> 14.3, held at 8.0 + 5.0 = 13.0 (hard cap).
  std::vector<int> grosses(20, 82);
  grosses.insert(grosses.end(), 15, 102);
  const HandicapHistory h = computeHistory(roundsOf(grosses));
  const std::vector<int> got = indexes(h);
  EXPECT_EQ(got[2], 80);
  EXPECT_EQ(got[5], 90);
  EXPECT_EQ(got[19], 100);
  EXPECT_EQ(got[31], 100);
  EXPECT_EQ(got[32], 118);
  EXPECT_TRUE(h.rounds[32].softCapped);
  EXPECT_FALSE(h.rounds[32].hardCapped);
  EXPECT_EQ(got[33], 130);
  EXPECT_FALSE(h.rounds[33].hardCapped);
  EXPECT_EQ(got[34], 130);
  EXPECT_TRUE(h.rounds[34].hardCapped);
  EXPECT_EQ(h.lowIndexTenths, 80);
}

// A round of `differential` (slope 113, rated 72.0) on a date.
PlayedRound differentialOn(int differential, std::chrono::year_month_day date) {
  return roundOf(72 + differential, dayNumber(date) - kFirstDay);
}

// Interpretation 5.7/2 of Rule 5.7 on its own dates: a score on 1 April 2021,
// a break, a score on 1 July 2022 and another on 1 August 2022. The
// interpretation names no indexes; these make the rules give 13.5 and 16.0
// where a year counted back from the new score, keeping the index carried
// into it, gives 14.0 and 15.5.
TEST(WhsHistory, LowIndexYearEndsAtThePreviousScore) {
  using namespace std::chrono;
  std::vector<PlayedRound> rounds;
  // January 2020: eighteen differentials of 10.0 (indexes from 8.0).
  for (unsigned d = 1; d <= 18; ++d)
    rounds.push_back(differentialOn(10, 2020y / January / d));
  // May 2020: two more; 10.0 is the lowest index of the year before
  // 1 April 2021.
  for (unsigned d = 1; d <= 2; ++d)
    rounds.push_back(differentialOn(10, 2020y / May / d));
  // From October 2020 to 1 April 2021: 12, 12, 13, 13, 13, 13 and twelve of
  // 26. The recent 20 then hold the two tens of May: (20 + 76) / 8 = 12.0, the
  // index on 1 April 2021, no cap.
  unsigned october = 0;
  for (const int differential : {12, 12, 13, 13, 13, 13})
    rounds.push_back(differentialOn(differential, 2020y / October / ++october));
  for (unsigned d = 1; d <= 11; ++d)
    rounds.push_back(differentialOn(26, 2021y / February / d));
  rounds.push_back(differentialOn(26, 2021y / April / 1));
  // 1 July 2022, 30.0: one ten drops out, (10 + 76 + 26) / 8 = 14.0. The year
  // ends on 1 April 2021, the previous score, so it runs from 1 April 2020 and
  // holds the 10.0 of May 2020: a rise of 4.0, soft cap 10.0 + 3.0 + 0.5 =
  // 13.5. (A year back from 1 July 2022 holds only the 12.0 carried into it:
  // no cap, 14.0.)
  rounds.push_back(differentialOn(30, 2022y / July / 1));
  // 1 August 2022, 30.0: the other ten drops out, (76 + 26 + 26) / 8 = 16.0.
  // The year up to 1 July 2022 holds only that day's 13.5, which becomes the
  // Low Handicap Index: a rise of 2.5, no cap. (With the 12.0 carried in:
  // 12.0 + 3.0 + 1.0 / 2 = 15.5.)
  rounds.push_back(differentialOn(30, 2022y / August / 1));

  const HandicapHistory h = computeHistory(rounds);
  ASSERT_EQ(h.rounds.size(), 40u);
  EXPECT_EQ(h.rounds[37].indexTenths, 120);
  EXPECT_EQ(h.rounds[37].lowIndexTenths, 100);
  EXPECT_EQ(h.rounds[38].uncappedIndexTenths, 140);
  EXPECT_EQ(h.rounds[38].lowIndexTenths, 100);
  EXPECT_EQ(h.rounds[38].indexTenths, 135);
  EXPECT_TRUE(h.rounds[38].softCapped);
  EXPECT_EQ(h.rounds[39].uncappedIndexTenths, 160);
  EXPECT_EQ(h.rounds[39].lowIndexTenths, 135);
  EXPECT_EQ(h.rounds[39].indexTenths, 160);
  EXPECT_FALSE(h.rounds[39].softCapped);
}

TEST(WhsHistory, LowIndexOnlyFromTwentyScoresButMadeOfAnyIndex) {
  // Rule 5.7: a Low Handicap Index is established once the record holds 20
  // scores; it is the lowest index of the year, and the rule sets no other
  // condition on that index, so one calculated from fewer than 20 scores
  // counts. Three tens give 8.0 (10.0 - 2.0), the lowest of the year; 17 more
  // tens keep the index at 10.0 with no cap in play before the 20th score.
  std::vector<int> grosses(20, 82);
  const HandicapHistory h = computeHistory(roundsOf(grosses));
  EXPECT_FALSE(h.rounds[18].lowIndexTenths);
  EXPECT_EQ(h.rounds[19].lowIndexTenths, 80);
}

// Equal differentials on both sides of the cut of the lowest 8: the index
// is the same whichever of them counts, but the rounds marked as counting
// must be the same every time: of equal differentials the more recent.
TEST(WhsHistory, OfEqualDifferentialsAtTheCutTheMoreRecentCount) {
  // Days 1-7: 5.0 to 11.0; 12.0 on the days given; 20.0 on the others of
  // the 20. The lowest 8 are the seven and one 12.0: 68 / 8 = 8.5.
  const struct {
    const char *name;
    std::vector<int> twelves;  // days
    bool reversed;             // the rounds given latest first
    std::vector<int> counting; // days
  } cases[] = {
      {"three at the cut", {8, 15, 20}, false, {1, 2, 3, 4, 5, 6, 7, 20}},
      {"two, the last day above", {8, 15}, false, {1, 2, 3, 4, 5, 6, 7, 15}},
      {"given latest first", {8, 15, 20}, true, {1, 2, 3, 4, 5, 6, 7, 20}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PlayedRound> rounds;
    for (int day = 1; day <= 20; ++day) {
      const bool twelve = std::count(c.twelves.begin(), c.twelves.end(), day) != 0;
      rounds.push_back(roundOf(72 + (day <= 7 ? 4 + day : twelve ? 12 : 20), day));
    }
    if (c.reversed) std::reverse(rounds.begin(), rounds.end());
    const HandicapHistory h = computeHistory(rounds);
    std::vector<int> counting;
    for (const ScoredRound &r : h.rounds)
      if (r.counts) counting.push_back(rounds[r.source].day - kFirstDay);
    EXPECT_EQ(counting, c.counting);
    EXPECT_EQ(h.rounds.back().uncappedIndexTenths, 85);
  }
}

// The year of the Low Handicap Index reaches back 365 days from the day of
// the previous score: an index calculated exactly 365 days before it counts,
// one calculated a day earlier does not.
TEST(WhsHistory, LowIndexYearIsExactly365Days) {
  // Twenty differentials of 10.0 on days 1-20: indexes 8.0 on day 3 (the
  // lowest), 9.0 on days 4 and 6, 10.0 on the others. Then 10.0 on the day
  // given (the previous score) and on the day after it (the new one).
  for (const auto &[previous, low] : {std::pair{3 + 365, 80}, std::pair{3 + 366, 90}}) {
    SCOPED_TRACE(previous);
    std::vector<PlayedRound> rounds;
    for (int day = 1; day <= 20; ++day)
      rounds.push_back(roundOf(82, day));
    rounds.push_back(roundOf(82, previous));
    rounds.push_back(roundOf(82, previous + 1));
    const HandicapHistory h = computeHistory(rounds);
    ASSERT_EQ(h.rounds.size(), 22u);
    EXPECT_EQ(h.rounds[2].indexTenths, 80);
    EXPECT_EQ(h.rounds[3].indexTenths, 90);
    EXPECT_EQ(h.rounds[20].lowIndexTenths, 80);
    EXPECT_EQ(h.rounds[21].lowIndexTenths, low);
  }
}

TEST(WhsHistory, HalvesOfTheAverageRoundUpwards) {
  // Rule 5.2 rounds the average to the nearest tenth as Rule 5.1 does: seven
  // scores count the lowest two. -1.0 and -1.1 average -1.05 -> -1.0;
  // -5.6 and -5.7 average -5.65 -> -5.6.
  EXPECT_EQ(indexFromDifferentials({-10, -11, 50, 50, 50, 50, 50}), -10);
  EXPECT_EQ(indexFromDifferentials({-56, -57, 50, 50, 50, 50, 50}), -56);
}

TEST(WhsHistory, ExceptionalScoreJudgedOnTheUnroundedDifferential) {
  // Rule 5.9: "any reduction is based on the difference between the Score
  // Differential (unrounded) and the player's Handicap Index". Five rounds of
  // 92 give an index of 20.0; the sixth is the one judged.
  const struct {
    const char *name;
    int gross, ratingTenths, slope;
    int differentialTenths; // as rounded
    int reduction;
  } cases[] = {
      // 113 / 113 x (85 - 72.0) = 13.0 exactly: 7.0 below, -1.0.
      {"7.0 exactly", 85, 720, 113, 130, -10},
      // 113 / 112 x (85 - 72.1) = 13.015: rounds to 13.0, but is 6.985 below.
      {"just under 7.0", 85, 721, 112, 130, 0},
      // 113 / 113 x (82 - 72.0) = 10.0 exactly: 10.0 below, -2.0.
      {"10.0 exactly", 82, 720, 113, 100, -20},
      // 113 / 105 x (82 - 72.7) = 10.0086: rounds to 10.0, but is 9.991 below.
      {"just under 10.0", 82, 727, 105, 100, -10},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PlayedRound> rounds = roundsOf({92, 92, 92, 92, 92});
    rounds.push_back(roundOf(c.gross, 6, c.ratingTenths, c.slope));
    const HandicapHistory h = computeHistory(rounds);
    EXPECT_EQ(h.rounds[5].differentialTenths, c.differentialTenths);
    EXPECT_EQ(h.rounds[5].exceptional, c.reduction != 0);
    EXPECT_EQ(h.rounds[5].adjustmentTenths, c.reduction);
  }
}

TEST(WhsHistory, RoundsOfTenToSeventeenHolesCountWithNetParForTheRest) {
  // Index 20.0 (five rounds of 92), Course Handicap 20 on the par-72 tee: a
  // stroke on every hole and a second on stroke indexes 1 and 2. Fourteen
  // holes played at 5, hole 1 at 12 (net double bogey 4 + 2 + 2 = 8), holes
  // 15-18 not played: net par 4 + 1 each. 13 x 5 + 8 + 4 x 5 = 93: 21.0.
  std::vector<PlayedRound> rounds = roundsOf({92, 92, 92, 92, 92});
  PlayedRound partial = roundOf(72, 6);
  partial.strokes.fill(5);
  partial.strokes[0] = 12;
  for (int h = 14; h < kHoles; ++h)
    partial.strokes[h] = 0;
  rounds.push_back(partial);
  HandicapHistory h = computeHistory(rounds);
  ASSERT_EQ(h.rounds.size(), 6u);
  EXPECT_EQ(h.rounds[5].holesPlayed, 14);
  EXPECT_EQ(h.rounds[5].adjustedGross, 93);
  EXPECT_EQ(h.rounds[5].differentialTenths, 210);

  // Before the first index there is no net par to fill in: left out, named.
  h = computeHistory({partial});
  EXPECT_TRUE(h.rounds.empty());
  EXPECT_EQ(h.partialWithoutIndex, std::vector<std::size_t>{0});
}

// A nine-hole round on the back nine of the test tee, rated 35.6 / 121.
PlayedRound backNine(const std::array<int, kNineHoles> &strokes, int dayOffset) {
  PlayedRound nine = roundOf(72, dayOffset);
  nine.strokes.fill(0);
  for (int i = 0; i < kNineHoles; ++i)
    nine.strokes[std::size_t(kNineHoles + i)] = strokes[std::size_t(i)];
  nine.nineFrom = kNineHoles;
  nine.nineRatingTenths = 356;
  nine.nineSlope = 121;
  return nine;
}

TEST(WhsHistory, NineHoleRoundsCountWithTheOtherNineAtNetPar) {
  // Rule 6.1b's 9-hole Course Handicap, as the USGA's example works it:
  // 8.7 / 2 x 121 / 113 + (35.3 - 36) = 3.96 -> 4.
  EXPECT_EQ(nineCourseHandicap(87, 121, 353, 36), 4);

  // Index 10.0 (five rounds of 82). Back nine: 10.0 / 2 x 121 / 113 +
  // (35.6 - 36) = 4.95 -> 5 strokes, on the five holes of the nine with the
  // lowest stroke indexes (10 to 14). Hole 13 at 9 is capped at 4 + 2 + 1 = 7:
  // 45 strokes, adjusted 43. Its 9-hole differential 113 / 121 x (43 - 35.6)
  // = 6.911, the other nine at net par 113 / 121 x (36 + 5 - 35.6) = 5.043:
  // 11.954 -> 12.0. Six differentials: (10.0 + 10.0) / 2 - 1.0 = 9.0.
  std::vector<PlayedRound> rounds = roundsOf({82, 82, 82, 82, 82});
  rounds.push_back(backNine({4, 5, 6, 9, 4, 4, 5, 4, 4}, 6));
  HandicapHistory h = computeHistory(rounds);
  ASSERT_EQ(h.rounds.size(), 6u);
  const ScoredRound &nine = h.rounds[5];
  EXPECT_EQ(nine.holesPlayed, 9);
  EXPECT_EQ(nine.courseHandicap, 5);
  EXPECT_EQ(nine.adjustedGross, 43);
  EXPECT_EQ(nine.differentialTenths, 120);
  EXPECT_EQ(nine.indexTenths, 90);
  const auto counts = holeCounts(rounds[5], nine.courseHandicap);
  EXPECT_FALSE(counts[0].inRound);
  EXPECT_EQ(counts[12].maximum, 7);
  EXPECT_TRUE(counts[12].capped);
  EXPECT_EQ(counts[14].received, 0);

  // Before the first index there is no net par for the other nine: two
  // nines make one score, their unrounded 9-hole differentials added (Rule
  // 5.1b). 44 on the back nine: 113 / 121 x (44 - 35.6) = 7.845; twice is
  // 15.69 -> 15.7 (rounding each first would give 15.6). A third nine waits
  // for a fourth and is left out.
  const PlayedRound nine44 = backNine({5, 5, 5, 5, 5, 5, 5, 5, 4}, 1);
  h = computeHistory({nine44, nine44, nine44});
  ASSERT_EQ(h.rounds.size(), 1u);
  EXPECT_EQ(h.rounds[0].source, 1u);
  EXPECT_EQ(h.rounds[0].pairedWith, 0u);
  EXPECT_EQ(h.rounds[0].holesPlayed, 18);
  EXPECT_EQ(h.rounds[0].adjustedGross, 88);
  EXPECT_EQ(h.rounds[0].differentialTenths, 157);
  EXPECT_EQ(h.nineWithoutIndex, std::vector<std::size_t>{2});
}

TEST(WhsHistory, IndexAtMostFiftyFour) {
  // Three rounds of 200 strokes count par + 5 on every hole before an index:
  // 162, differential 90.0; 90.0 - 2.0 = 88.0, held at 54.0.
  const HandicapHistory h = computeHistory(roundsOf({200, 200, 200}));
  EXPECT_EQ(h.rounds[0].adjustedGross, 162);
  EXPECT_EQ(h.indexTenths, 540);
}

TEST(WhsHistory, RoundsTakenInDateOrder) {
  // Given out of order, the rounds are scored by day; sources keep the input.
  std::vector<PlayedRound> rounds = roundsOf({90, 85, 88});
  std::swap(rounds[0], rounds[2]);
  const HandicapHistory h = computeHistory(rounds);
  EXPECT_EQ(h.rounds[0].source, 2u);
  EXPECT_EQ(h.rounds[0].differentialTenths, 180);
  EXPECT_EQ(h.indexTenths, 110);
}

TEST(ScoreToBeat, TheHighestGrossThatLowersTheIndex) {
  // Twenty differentials of 10.0 (82 on a tee rated 72.0, slope 113): index
  // 10.0. The next score pushes out the first; the index then is
  // (7 x 10.0 + d) / 8, below 10.0 only for d up to 9.5. On a tee rated 70.3
  // with slope 130: 113 / 130 x (81 - 70.3) = 9.30 lowers it to 9.9, 82
  // (10.17) does not. Course Handicap there 10 x 130 / 113 - 1.7 = 9.8 -> 10,
  // so no hole of 81 reaches its net double bogey.
  std::vector<PlayedRound> played = roundsOf(std::vector<int>(20, 82));
  const HandicapHistory history = computeHistory(played);
  ASSERT_EQ(history.indexTenths, 100);
  const ScoreToBeat beat = scoreToBeat(played, history, roundOf(72, 0, 703, 130));
  EXPECT_EQ(beat.dropsOut, 0u);
  EXPECT_EQ(beat.gross, 81);

  // Fewer than 20 scores: nothing drops out; no index: no score to beat.
  played.resize(2);
  const ScoreToBeat early = scoreToBeat(played, computeHistory(played), roundOf(72, 0, 703, 130));
  EXPECT_FALSE(early.dropsOut);
  EXPECT_FALSE(early.gross);
}

} // namespace
} // namespace rl::handicap
