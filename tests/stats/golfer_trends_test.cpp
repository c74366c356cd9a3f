// The figures over time on a date series: the order by date, the moving
// average's first points and its window, and the rounds left out.
#include "stats/golfer_trends.h"

#include "platform/charset.h"

#include <gtest/gtest.h>

namespace rl {
namespace {

// Par 4 on every hole: 72.
CourseRecord allFours() {
  CourseRecord c{};
  for (int h = 0; h < kHoles; ++h)
    c.HAND[h] = 4;
  return c;
}

// 18 holes at par, `over` strokes more on hole 1; greens on the first
// `greens` holes with two putts, a penalty on hole 1 when over par.
RoundRecord round(int over, int greens = 9, int holes = kHoles) {
  RoundRecord r{};
  storeWindows1252(r.COURSE, sizeof r.COURSE, "Home");
  storeWindows1252(r.TEES, sizeof r.TEES, "White");
  r.HOLES = static_cast<std::uint8_t>(holes);
  for (int h = 0; h < holes; ++h) {
    r.STROKES[h] = 4;
    r.HOLEPUTTS[h] = 2;
    r.GREEN[h] = h < greens;
  }
  r.STROKES[0] = static_cast<std::int16_t>(4 + over);
  r.WATER[0] = over > 0;
  return r;
}

std::vector<std::string> texts(const std::vector<TrendPoint> &points) {
  std::vector<std::string> t;
  for (const TrendPoint &p : points)
    t.push_back(p.text());
  return t;
}

TEST(GolferTrends, ByDateWithTheMovingAverageOfTheLastFive) {
  const CourseRecord course = allFours();
  // Scores 72 + over, given out of date order; days 10 to 70.
  const int overs[] = {3, 0, 8, 1, 5, 2, 10};
  const std::int32_t days[] = {30, 10, 20, 70, 40, 50, 60};
  std::vector<RoundRecord> records;
  for (const int over : overs)
    records.push_back(round(over));
  records.push_back(round(4));       // no date
  records.push_back(round(2, 9, 9)); // nine holes
  records.push_back(round(6));       // its course is gone
  std::vector<RoundOnCourse> rounds;
  for (std::size_t k = 0; k < 7; ++k)
    rounds.push_back({&records[k], &course, days[k]});
  rounds.push_back({&records[7], &course, 0});
  rounds.push_back({&records[8], &course, 35});
  rounds.push_back({&records[9], nullptr, 45});

  const Trends trends = golferTrends(rounds);
  const TrendSeries &score = trends.of(Trend::Score);
  // By date: days 10, 20, 30, 40, 50, 60, 70 have 0, 8, 3, 5, 2, 10, 1 over.
  std::vector<std::int32_t> shownDays;
  for (const TrendPoint &p : score.points)
    shownDays.push_back(trends.rounds[p.round].day);
  EXPECT_EQ(shownDays, (std::vector<std::int32_t>{10, 20, 30, 40, 50, 60, 70}));
  EXPECT_EQ(texts(score.points),
            (std::vector<std::string>{"72", "80", "75", "77", "74", "82", "73"}));
  // The first four average the rounds so far: 72, 152 / 2, 227 / 3, 304 / 4;
  // then the last five: 378 / 5, (378 - 72 + 82) / 5 = 77.6, (388 - 80 + 73) / 5.
  EXPECT_EQ(texts(score.average), (std::vector<std::string>{"72.00", "76.00", "75.67", "76.00",
                                                            "75.60", "77.60", "76.20"}));
  EXPECT_DOUBLE_EQ(score.average[2].value(), 227.0 / 3);
  EXPECT_EQ(texts(trends.of(Trend::ToPar).average)[6], "4.20");
  // Nine greens of 18; 36 putts; one penalty where over par.
  EXPECT_EQ(trends.of(Trend::Greens).points[0].text(), "50.0");
  EXPECT_DOUBLE_EQ(trends.of(Trend::Greens).points[0].value(), 50.0);
  EXPECT_EQ(trends.of(Trend::Putts).points[0].text(), "36");
  EXPECT_EQ(texts(trends.of(Trend::Penalties).points),
            (std::vector<std::string>{"0", "1", "1", "1", "1", "1", "1"}));
  EXPECT_TRUE(trends.of(Trend::Greens).average.empty());
  EXPECT_EQ(trends.rounds[score.points[0].round].round, &records[1]); // day 10

  EXPECT_EQ(trends.undated, 1);
  EXPECT_EQ(trends.notEighteen, 1);
  EXPECT_EQ(trends.courseMissing, 1);
  EXPECT_EQ(trends.leftOutText(), "1 round without a date, 1 round of fewer than 18 holes and 1 "
                                  "round whose course is gone are not plotted.");
}

TEST(GolferTrends, ARoundWithoutTheFigureHasNoPointAndNothingLeftOutSaysNothing) {
  CourseRecord threes{};
  for (int h = 0; h < kHoles; ++h)
    threes.HAND[h] = 3;
  const RoundRecord r = round(0);
  const Trends trends = golferTrends({{&r, &threes, 5}});
  EXPECT_TRUE(trends.of(Trend::Fairways).points.empty()); // no par 4 or 5 to hit
  EXPECT_EQ(trends.of(Trend::Score).points.size(), 1u);
  EXPECT_EQ(trends.leftOutText(), "");
  EXPECT_TRUE(golferTrends({}).of(Trend::Score).points.empty());
}

} // namespace
} // namespace rl
