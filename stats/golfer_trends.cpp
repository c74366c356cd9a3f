// The golfer's figures over time; see golfer_trends.h.
#include "stats/golfer_trends.h"

#include "platform/charset.h"
#include "platform/text.h"

#include <algorithm>

namespace rl {

namespace {

// A round's own figure: numerator / denominator, as a percentage or a whole
// number; a denominator of 0 when the round has none.
struct Ratio {
  long numerator = 0, denominator = 0;
  bool percent = false;
};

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

std::string rounds(int n) {
  return std::to_string(n) + (n == 1 ? " round" : " rounds");
}

} // namespace

Trends golferTrends(const std::vector<RoundOnCourse> &rounds) {
  Trends t;
  std::vector<const RoundOnCourse *> plotted;
  for (const RoundOnCourse &r : rounds) {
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
    std::vector<long> values; // of the averaged figures, whole numbers
    long sum = 0;             // of the last kAverageOf of them
    for (const RoundOnCourse *r : plotted) {
      const Ratio f = figureOf(trend, sumFigures({*r}));
      if (f.denominator == 0) continue;
      TrendPoint point{r->day, std::string(withoutTrailingBlanks(fieldUtf8(r->round->COURSE))),
                       std::string(withoutTrailingBlanks(fieldUtf8(r->round->TEES))),
                       double(f.numerator) * (f.percent ? 100 : 1) / double(f.denominator),
                       f.percent ? ratioText(f.numerator, f.denominator, 1000, 1)
                                 : std::to_string(f.numerator)};
      series.points.push_back(point);
      if (!averaged(trend)) continue;
      values.push_back(f.numerator);
      sum += f.numerator;
      if (values.size() > std::size_t(kAverageOf)) sum -= values[values.size() - 1 - kAverageOf];
      const long count = long(std::min<std::size_t>(values.size(), kAverageOf));
      point.value = double(sum) / double(count);
      point.text = ratioText(sum, count, 100, 2);
      series.average.push_back(point);
    }
    t.series.push_back(std::move(series));
  }
  return t;
}

std::string Trends::leftOutText() const {
  std::vector<std::string> parts;
  if (undated > 0) parts.push_back(rounds(undated) + " without a date");
  if (notEighteen > 0) parts.push_back(rounds(notEighteen) + " of fewer than 18 holes");
  if (courseMissing > 0) parts.push_back(rounds(courseMissing) + " whose course is gone");
  if (parts.empty()) return {};
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i)
    text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  const int total = undated + notEighteen + courseMissing;
  return text + (total == 1 ? " is" : " are") + " not plotted.";
}

} // namespace rl
