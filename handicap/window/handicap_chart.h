#pragma once
// The plot of the Handicap Index window: each Score Differential over time
// (the ones that count in today's index marked), and the index after each
// round. Hovering a point names its round.
#include "handicap/handicap_rounds.h"

#include <QChartView>
#include <QFont>

#include <functional>
#include <string>
#include <vector>

class QChart;

namespace rl::handicapwin {

// The plot of the figures, owned by the caller, for the window and for
// saving it at a size of its own.
QChart *makeHandicapChart(const handicap::HandicapFigures &figures);

class HandicapChart : public QChartView {
public:
  explicit HandicapChart(const handicap::HandicapFigures &figures, QWidget *parent = nullptr);

  // Called with the round of a point while the mouse is over it (the text
  // roundText gives), and with an empty text when the mouse leaves it.
  std::function<void(const std::string &)> onHover;

  // Draws the texts of the plot larger or smaller by zoom, as its window
  // draws its own.
  void setZoom(double zoom);

private:
  // The round a position along the time axis stands for: the nearest.
  const std::string &roundNear(qreal time) const;
  void hovered(const QPointF &point, bool entered);
  std::vector<std::pair<qreal, std::string>> rounds_; // time on the axis, round in words
  QFont titleFont_, legendFont_, labelsFont_;         // at zoom 1
};

} // namespace rl::handicapwin
