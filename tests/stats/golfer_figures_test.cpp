// The figures golfers track, on a few rounds whose every figure was counted
// by hand.
#include "stats/golfer_figures.h"

#include "platform/charset.h"

#include <gtest/gtest.h>

#include <map>

namespace rl {
namespace {

// Par 4, 3, 5 six times over: 72.
CourseRecord home() {
  CourseRecord c{};
  for (int h = 0; h < kHoles; ++h) {
    c.HAND[h] = static_cast<std::uint8_t>(h % 3 == 0 ? 4 : h % 3 == 1 ? 3 : 5);
    c.HOLELENGTH[h] = static_cast<std::int16_t>(100 * c.HAND[h] + h);
  }
  return c;
}

RoundRecord named(const char *course) {
  RoundRecord r{};
  storeWindows1252(r.COURSE, sizeof r.COURSE, course);
  storeWindows1252(r.TEES, sizeof r.TEES, "White");
  return r;
}

// 18 holes at 72: a birdie on 1 (one putt), a double bogey on the par-3 2
// (three putts, sand, water), an eagle on 3, a bogey on 4 (three putts, out
// of bounds), par elsewhere with two putts. Greens on 1, 3 and 7 to 18;
// fairways on 1, 3 and 4, and a flag on the par-3 2 that counts for nothing;
// sand on 2 and on 5 (par: saved); drives of 250 on 1 and 280 on 3.
RoundRecord eighteen() {
  RoundRecord r = named("Home");
  const CourseRecord c = home();
  r.HOLES = 18;
  for (int h = 0; h < kHoles; ++h) {
    r.STROKES[h] = c.HAND[h];
    r.HOLEPUTTS[h] = 2;
    r.GREEN[h] = h == 0 || h >= 2;
  }
  r.GREEN[3] = r.GREEN[4] = r.GREEN[5] = 0;
  r.STROKES[0] = 3, r.HOLEPUTTS[0] = 1;
  r.STROKES[1] = 5, r.HOLEPUTTS[1] = 3, r.SAND[1] = 1, r.WATER[1] = 1;
  r.STROKES[2] = 3;
  r.STROKES[3] = 5, r.HOLEPUTTS[3] = 3, r.OOB[3] = 1;
  r.SAND[4] = 1;
  r.FAIRWAY[0] = r.FAIRWAY[2] = r.FAIRWAY[3] = r.FAIRWAY[1] = 1;
  r.DRIVE[0] = 250, r.DRIVE[2] = 280;
  return r;
}

// Nine holes, a bogey on each, no greens, two putts each, a drive of 300 on 1.
RoundRecord nine() {
  RoundRecord r = named("Home");
  const CourseRecord c = home();
  r.HOLES = 9;
  for (int h = 0; h < 9; ++h) {
    r.STROKES[h] = static_cast<std::int16_t>(c.HAND[h] + 1);
    r.HOLEPUTTS[h] = 2;
  }
  r.DRIVE[0] = 300;
  return r;
}

TEST(GolferFigures, EachFigureAsCountedByHand) {
  const CourseRecord course = home();
  const RoundRecord a = eighteen(), b = nine(), elsewhere = named("Gone");
  const std::vector<RoundOnCourse> rounds = {
      {&a, &course, 100}, {&b, &course, 200}, {&elsewhere, nullptr, 150}};
  const FigureSums sums = sumFigures(rounds);
  EXPECT_EQ(sums.courseMissing, 1);
  std::map<std::string, std::string> got;
  for (const Figure &f : figuresOf(sums))
    got[f.name] = f.value;
  const std::map<std::string, std::string> expected = {
      {"rounds", "2"},
      {"rounds_18_holes", "1"},
      {"holes_played", "27"},                    // 18 + 9
      {"greens_in_regulation_pct", "51.9"},      // 14 / 27
      {"fairways_hit_pct", "16.7"},              // 3 of 12 + 6 par-4 and par-5 holes
      {"putts_per_green_in_regulation", "1.93"}, // (1 + 2 + 12 x 2) / 14
      {"putts_per_round", "37.00"},              // the 18-hole round only
      {"three_putts_per_round", "2.00"},         // holes 2 and 4
      {"scrambling_pct", "15.4"},                // 5 and 6 of 4 + 9 missed greens
      {"sand_saves_pct", "50.0"},                // 5 of 2 and 5
      {"penalties_per_round", "2.00"},           // water on 2, out of bounds on 4
      {"average_score", "72.00"},
      {"average_to_par", "0.00"},
      {"par3_average", "3.56"},        // (5 + 3 x 5 + 3 x 4) / 9
      {"par4_average", "4.33"},        // (3 + 5 + 4 x 4 + 3 x 5) / 9
      {"par5_average", "5.11"},        // (3 + 5 x 5 + 3 x 6) / 9
      {"eagles_or_better_pct", "3.7"}, // 1 / 27
      {"birdies_pct", "3.7"},
      {"pars_pct", "51.9"},   // 14 / 27
      {"bogeys_pct", "37.0"}, // 1 + 9
      {"double_bogeys_or_worse_pct", "3.7"},
      {"average_drive", "276.67"}, // (250 + 280 + 300) / 3
      {"longest_drive", "300"},
  };
  EXPECT_EQ(got, expected);
}

TEST(GolferFigures, NothingToDivideByGivesNoValue) {
  std::map<std::string, std::string> got;
  for (const Figure &f : figuresOf(sumFigures({})))
    got[f.name] = f.value;
  EXPECT_EQ(got["rounds"], "0");
  EXPECT_EQ(got["greens_in_regulation_pct"], "");
  EXPECT_EQ(got["putts_per_round"], "");
  EXPECT_EQ(got["longest_drive"], "");
}

TEST(GolferFigures, RatiosRoundHalvesAwayFromZero) {
  struct Case {
    long n, d, scale;
    int decimals;
    const char *text;
  } cases[] = {
      {1, 16, 1000, 1, "6.3"},    {-1, 16, 1000, 1, "-6.3"}, {1, 8, 1000, 1, "12.5"},
      {-21, 20, 100, 2, "-1.05"}, {-1, 400, 100, 2, "0.00"}, {7, 1, 100, 2, "7.00"},
      {5, 0, 100, 2, ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ratioText(c.n, c.d, c.scale, c.decimals), c.text) << c.n << "/" << c.d;
}

TEST(GolferFigures, SelectionsByCourseDatesAndTheLastRounds) {
  const CourseRecord course = home();
  RoundRecord a = eighteen(), b = nine(), c = eighteen(), other = named("Away");
  const std::vector<RoundOnCourse> rounds = {{&a, &course, 100},
                                             {&b, &course, 300},
                                             {&c, &course, 200},
                                             {&other, &course, 250},
                                             {&a, &course, 0}};
  const auto days = [&](const RoundSelection &s) {
    std::vector<std::int32_t> d;
    for (const RoundOnCourse &r : selectRounds(rounds, s))
      d.push_back(r.day);
    return d;
  };
  EXPECT_EQ(days({}), (std::vector<std::int32_t>{100, 300, 200, 250, 0}));
  EXPECT_EQ(days({.course = "Home"}), (std::vector<std::int32_t>{100, 300, 200, 0}));
  EXPECT_EQ(days({.course = "Home", .tee = "Blue"}), (std::vector<std::int32_t>{}));
  // Dates from and to are both inside; a round without a date is not.
  EXPECT_EQ(days({.fromDay = 200, .toDay = 250}), (std::vector<std::int32_t>{200, 250}));
  // The last two by date, in the order given.
  EXPECT_EQ(days({.last = 2}), (std::vector<std::int32_t>{300, 250}));
}

TEST(GolferFigures, EachHoleOfOneCourse) {
  const CourseRecord course = home();
  const RoundRecord a = eighteen(), b = nine();
  const auto holes = holeFigures({{&a, &course, 1}, {&b, &course, 2}});
  ASSERT_EQ(holes.size(), 18u);
  // Hole 2, par 3: a double bogey and a bogey, no green, 3 + 2 putts.
  EXPECT_EQ(holes[1].par, 3);
  EXPECT_EQ(holes[1].length, 301);
  EXPECT_EQ(holes[1].played, 2);
  EXPECT_EQ(holes[1].strokes, 9);
  EXPECT_EQ(holes[1].greens, 0);
  EXPECT_EQ(holes[1].putts, 5);
  // Hole 10 is only in the 18-hole round.
  EXPECT_EQ(holes[9].played, 1);
  EXPECT_EQ(holes[9].greens, 1);
  // Against par on average: hole 2 +1.5, hole 4 +1 (two bogeys), holes 5 to
  // 9 +0.5 each (par and bogey: the lowest number first), hole 1 0
  // (birdie and bogey), hole 3 -1 (eagle and bogey).
  std::vector<int> ranks;
  for (const HoleFigures &h : holes)
    ranks.push_back(h.costRank);
  EXPECT_EQ(ranks, (std::vector<int>{0, 1, 0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

} // namespace
} // namespace rl
