#pragma once
// A plot whose points are named while the mouse is over them: in a tooltip,
// and to the window through onHover.
#include <QChartView>
#include <QFont>

#include <functional>
#include <string>

class QXYSeries;

namespace rl::chart {

class PointChartView : public QChartView {
public:
  // The words for a point of one of the chart's series.
  using Namer = std::function<std::string(const QXYSeries &series, const QPointF &point)>;

  // Takes the chart; every series of it must be an XY series.
  PointChartView(QChart *chart, Namer nameOf, QWidget *parent = nullptr);

  // Called with a point's words while the mouse is over it, and with an
  // empty text when the mouse leaves it.
  std::function<void(const std::string &)> onHover;

  // Draws the texts of the plot larger or smaller by zoom, as its window
  // draws its own.
  void setZoom(double zoom);

private:
  void hovered(const QXYSeries &series, const QPointF &point, bool entered);
  Namer nameOf_;
  QFont titleFont_, legendFont_, labelsFont_; // at zoom 1
};

} // namespace rl::chart
