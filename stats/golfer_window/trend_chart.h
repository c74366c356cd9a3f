#pragma once
// The Statistics window's plots: one figure of the chosen rounds over time,
// a point per round (score and to par with their moving average as a line).
// Hovering a point names its round and value.
#include "platform/chart/point_chart_view.h"
#include "stats/golfer_trends.h"

#include <string>

class QChart;

namespace rl::statisticswin {

// The plot of the series, owned by the caller, for the window and for saving
// it at a size of its own.
QChart *makeTrendChart(const Trends &trends, Trend trend);

// A point in words: "03/15/24 Pine Valley (Blue): Score 85", or for the
// moving average "03/15/24: Score, average of the last 5 rounds 84.20" (or of
// the rounds so far, for the first).
std::string pointText(const Trends &trends, Trend trend, std::size_t point, bool average);

class TrendChart : public chart::PointChartView {
public:
  TrendChart(const Trends &trends, Trend trend, QWidget *parent = nullptr);
};

} // namespace rl::statisticswin
