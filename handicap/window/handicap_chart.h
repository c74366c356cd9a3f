#pragma once
// The plot of the Handicap Index window: each Score Differential over time
// (the ones that count in today's index marked), and the index after each
// round. Hovering a point names its round.
#include "handicap/handicap_rounds.h"

#include "platform/chart/point_chart_view.h"

class QChart;

namespace rl::handicapwin {

// The plot of the figures, owned by the caller, for the window and for
// saving it at a size of its own.
QChart *makeHandicapChart(const handicap::HandicapFigures &figures);

class HandicapChart : public chart::PointChartView {
public:
  // Hovering a point names its round (the text roundText gives).
  explicit HandicapChart(const handicap::HandicapFigures &figures, QWidget *parent = nullptr);
};

} // namespace rl::handicapwin
