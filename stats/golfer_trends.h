#pragma once
// The golfer's figures over time, one point per round, for the Statistics
// window's plots: score and to par (each with its moving average), greens in
// regulation %, fairways hit %, putts and penalties.
//
// The points are the 18-hole rounds with a date whose course is found, by
// date (rounds of one day in the order given); each point is the round's own
// figure, as golfer_figures.h defines it for that round alone. The moving
// average of a point is the average of it and the points before it, up to
// kAverageOf of them (the first points average the rounds so far).
#include "stats/golfer_figures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rl {

inline constexpr int kAverageOf = 5;

enum class Trend { Score, ToPar, Greens, Fairways, Putts, Penalties };
inline constexpr Trend kTrends[] = {Trend::Score,    Trend::ToPar, Trend::Greens,
                                    Trend::Fairways, Trend::Putts, Trend::Penalties};

// A round plotted: its day and its record (for its course and tee).
struct PlottedRound {
  std::int32_t day = 0;
  const RoundRecord *round = nullptr;
};

// A point: a whole number (over 1), a percentage (one decimal) or an
// average (two decimals) of numerator / denominator. Its text is made when
// it is shown, so 100,000 rounds' points cost no strings.
struct TrendPoint {
  enum Kind : std::uint8_t { Whole, Percent, Average };
  std::size_t round = 0; // in Trends::rounds
  long numerator = 0, denominator = 1;
  Kind kind = Whole;
  double value() const;
  std::string text() const; // as shown: "85", "13", "55.6", "84.20"
};

struct TrendSeries {
  Trend trend{};
  std::string name;                // "Score", "Greens in regulation %"
  std::vector<TrendPoint> points;  // rounds without the figure (fairways on par 3s only) left out
  std::vector<TrendPoint> average; // score and to par only: one per point
};

struct Trends {
  std::vector<PlottedRound> rounds; // by date; the records outlive the trends
  std::vector<TrendSeries> series;  // in the order of kTrends
  int undated = 0;                  // 18-hole rounds without a date
  int notEighteen = 0;              // rounds of fewer than 18 holes
  int courseMissing = 0;            // rounds whose course is not in the course file
  const TrendSeries &of(Trend trend) const { return series[static_cast<std::size_t>(trend)]; }
  // What is not plotted, as "2 rounds without a date and 1 of fewer than 18
  // holes are not plotted."; empty when every round is.
  std::string leftOutText() const;
};

Trends golferTrends(const std::vector<RoundOnCourse> &rounds);

} // namespace rl
