// The golfer's figures over time; see golfer_trends.h.
#include "stats/golfer_trends.h"

#include <algorithm>

namespace rl {

namespace {

// A round's own figure: numerator / denominator, as a percentage or a whole
// number; a denominator of 0 when the round has none.
struct Ratio {
  long numerator = 0, denominator = 0;
  bool percent = false;
};

// The sums passed in are those of a single round, so the 18-hole totals are that round's own
// numbers and stand over 1. Greens and fairways keep their hole counts as divisor, which is 0 when
// the round has no such hole.
Ratio figureOf(Trend trend, const FigureSums &s) {
  switch (trend) {
  case Trend::Score:
    return {s.strokes18, 1};
  case Trend::ToPar:
    return {s.toPar18, 1};
  case Trend::Greens:
    return {s.greens, s.holes, true};
  case Trend::Fairways:
    return {s.fairways, s.fairwayHoles, true};
  case Trend::Putts:
    return {s.putts18, 1};
  case Trend::Penalties:
    return {s.penalties18, 1};
  }
  return {};
}

const char *nameOf(Trend trend) {
  switch (trend) {
  case Trend::Score:
    return "Score";
  case Trend::ToPar:
    return "To par";
  case Trend::Greens:
    return "Greens in regulation %";
  case Trend::Fairways:
    return "Fairways hit %";
  case Trend::Putts:
    return "Putts";
  case Trend::Penalties:
    return "Penalties";
  }
  return "";
}

bool averaged(Trend trend) {
  return trend == Trend::Score || trend == Trend::ToPar;
}

std::string roundCount(int n) {
  return std::to_string(n) + (n == 1 ? " round" : " rounds");
}

} // namespace

double TrendPoint::value() const {
  // The divisor must not be 0; golferTrends makes no point for such a ratio.
  return double(numerator) * (kind == Percent ? 100 : 1) / double(denominator);
}

std::string TrendPoint::text() const {
  switch (kind) {
  case Percent:
    return ratioText(numerator, denominator, 1000, 1);
  case Average:
    return ratioText(numerator, denominator, 100, 2);
  case Whole:
    break;
  }
  return std::to_string(numerator); // over 1
}

Trends golferTrends(const std::vector<RoundOnCourse> &rounds) {
  Trends t;
  std::vector<const RoundOnCourse *> plotted;
  for (const RoundOnCourse &r : rounds) {
    // The tests form a chain, so a round is counted under one reason at most, and leftOutText can
    // add the three counts without counting a round twice.
    if (!r.course)
      ++t.courseMissing;
    else if (r.round->HOLES != kHoles)
      ++t.notEighteen;
    else if (r.day <= 0)
      ++t.undated;
    else
      plotted.push_back(&r);
  }
  std::stable_sort(plotted.begin(), plotted.end(),
                   [](const RoundOnCourse *a, const RoundOnCourse *b) { return a->day < b->day; });
  for (const Trend trend : kTrends) {
    TrendSeries series;
    series.trend = trend;
    series.name = nameOf(trend);
    series.points.reserve(plotted.size());
    if (averaged(trend)) series.average.reserve(plotted.size());
    // The series are added in the order of kTrends, which matches the enum's values. Trends::of
    // and the values and sums below index by that value, so a new trend must keep both orders
    // alike.
    t.series.push_back(std::move(series));
  }
  // The averaged figures' whole-number values, and the sum of the last
  // kAverageOf of them, by trend.
  std::vector<std::vector<long>> values(std::size(kTrends));
  std::vector<long> sums(std::size(kTrends));
  t.rounds.reserve(plotted.size());
  for (const RoundOnCourse *r : plotted) {
    t.rounds.push_back({r->day, r->round});
    // Fresh sums for each round make every point that round's own figure, with the same counting
    // rules as the totals.
    FigureSums round;
    addFigures(round, *r);
    for (TrendSeries &series : t.series) {
      const Ratio f = figureOf(series.trend, round);
      // The round stays in t.rounds even when this series gets no point. Positions in a series can
      // therefore differ from those in t.rounds, which is why each point carries its round's
      // index.
      if (f.denominator == 0) continue;
      const std::size_t at = t.rounds.size() - 1;
      series.points.push_back(
          {at, f.numerator, f.denominator, f.percent ? TrendPoint::Percent : TrendPoint::Whole});
      if (!averaged(series.trend)) continue;
      const std::size_t k = static_cast<std::size_t>(series.trend);
      values[k].push_back(f.numerator);
      sums[k] += f.numerator;
      // Keeps a running sum instead of adding up the window for every point. At the sixth value
      // the size is 6, so the value at 6 - 1 - 5 = 0, the first, leaves the sum and the last five
      // remain.
      if (values[k].size() > std::size_t(kAverageOf))
        sums[k] -= values[k][values[k].size() - 1 - kAverageOf];
      // The first points divide by the rounds so far: 1, 2, 3, 4, then 5 from there on.
      const long count = long(std::min<std::size_t>(values[k].size(), kAverageOf));
      series.average.push_back({at, sums[k], count, TrendPoint::Average});
    }
  }
  return t;
}

std::string Trends::leftOutText() const {
  std::vector<std::string> parts;
  if (undated > 0) parts.push_back(roundCount(undated) + " without a date");
  if (notEighteen > 0) parts.push_back(roundCount(notEighteen) + " of fewer than 18 holes");
  if (courseMissing > 0) parts.push_back(roundCount(courseMissing) + " whose course is gone");
  if (parts.empty()) return {};
  std::string text;
  // Joins the parts with commas and a last "and": three parts read "a, b and c", two read "a and
  // b".
  for (std::size_t i = 0; i < parts.size(); ++i)
    text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  const int total = undated + notEighteen + courseMissing;
  return text + (total == 1 ? " is" : " are") + " not plotted.";
}

} // namespace rl
