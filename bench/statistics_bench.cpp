// The Statistics window's and rlg stats' figures over 100,000 rounds: what
// opening the window computes (all rounds' figures and plot data) and what a
// change of selection computes (one course and tee beside all rounds, hole by
// hole, and its plot data). Each has a target of 200 ms; reading the files
// is timed beside them.
#include "bench/round_samples.h"
#include "handicap/handicap_rounds.h"
#include "platform/charset.h"
#include "stats/golfer_figures.h"
#include "stats/golfer_trends.h"

#include <chrono>
#include <cstdio>

namespace {

using namespace rl;

constexpr int kRounds = 100000;
constexpr double kTargetMs = 200;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

} // namespace

int main() {
  bench::SampleFolder folder("bench-statistics");
  bench::writeSampleRounds("Bench.RLG", kRounds);

  auto start = std::chrono::steady_clock::now();
  std::vector<RoundRecord> records;
  handicap::CoursesByNumber courses;
  if (handicap::readPlayerRounds("Bench.RLG", records) ||
      handicap::readCourses("CourseFl", courses))
    return 2;
  const double read = millisecondsSince(start);

  // Opening the window: all rounds, and the plot data of them; then a
  // change of selection: one course and tee hole by hole, and its plot data.
  double opening = 1e9, change = 1e9;
  std::size_t values = 0;
  for (int run = 0; run < 5; ++run) {
    start = std::chrono::steady_clock::now();
    const std::vector<RoundOnCourse> rounds = roundsOnCourses(records, courses);
    const GolferStatistics all = golferStatistics(rounds, {});
    const Trends allTrends = golferTrends(all.chosen);
    opening = std::min(opening, millisecondsSince(start));
    start = std::chrono::steady_clock::now();
    const GolferStatistics tee =
        golferStatistics(rounds, {.course = fieldUtf8(records.front().COURSE),
                                  .tee = fieldUtf8(records.front().TEES)});
    const Trends teeTrends = golferTrends(tee.chosen);
    change = std::min(change, millisecondsSince(start));
    values = figuresOf(all.all).size() + allTrends.of(Trend::Score).points.size() +
             tee.holes.size() + teeTrends.of(Trend::Score).points.size();
  }
  std::printf("%d rounds read in %.1f ms. Opening the window: the figures of all rounds and the "
              "plot data in %.1f ms; choosing one course and tee: its figures beside all rounds, "
              "its holes and plot data in %.1f ms (best of 5 each, target %.0f ms; %zu values)\n",
              kRounds, read, opening, change, kTargetMs, values);
  return opening < kTargetMs && change < kTargetMs ? 0 : 1;
}
