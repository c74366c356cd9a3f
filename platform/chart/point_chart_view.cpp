// A plot whose points are named; see point_chart_view.h.
#include "platform/chart/point_chart_view.h"

#include <QCursor>
#include <QLegend>
#include <QToolTip>
#include <QXYSeries>

namespace rl::chart {

// Draws a chart and reports the point under the mouse. The constructor keeps the chart's original
// fonts and routes each series' hover signal to hovered(), which words the point through nameOf_.
// setZoom() scales from those kept fonts.
PointChartView::PointChartView(QChart *chart, Namer nameOf, QWidget *parent)
    : QChartView(chart, parent), nameOf_(std::move(nameOf)), titleFont_(chart->titleFont()),
      legendFont_(chart->legend()->font()),
      labelsFont_(chart->axes().empty() ? legendFont_ : chart->axes().front()->labelsFont()) {
  setRenderHint(QPainter::Antialiasing);
  // Only series already in the chart are connected, so they must be added before the view is
  // built.
  for (QAbstractSeries *s : chart->series()) {
    auto *series = static_cast<QXYSeries *>(s);
    connect(series, &QXYSeries::hovered, this, [this, series](const QPointF &point, bool entered) {
      hovered(*series, point, entered);
    });
  }
}

// Starting from the kept fonts stops repeated calls compounding: 1.5 then 2 gives twice the
// original size.
void PointChartView::setZoom(double zoom) {
  const auto zoomed = [zoom](QFont font) {
    font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
  };
  chart()->setTitleFont(zoomed(titleFont_));
  chart()->legend()->setFont(zoomed(legendFont_));
  for (QAbstractAxis *axis : chart()->axes())
    axis->setLabelsFont(zoomed(labelsFont_));
}

void PointChartView::hovered(const QXYSeries &series, const QPointF &point, bool entered) {
  const std::string text = entered ? nameOf_(series, point) : std::string();
  if (entered)
    QToolTip::showText(QCursor::pos(), QString::fromStdString(text), this);
  else
    QToolTip::hideText();
  if (onHover) onHover(text);
}

} // namespace rl::chart
