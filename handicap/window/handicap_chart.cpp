// The Handicap Index plot; see handicap_chart.h.
#include "handicap/window/handicap_chart.h"

#include "handicap/window/handicap_texts.h"
#include "platform/chart/time_axis.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace rl::handicapwin {

using handicap::HandicapFigures;
using handicap::ScoredRound;

namespace {

// Where each scored round stands on the time axis.
std::vector<qreal> roundTimes(const HandicapFigures &f) {
  std::vector<std::int32_t> days;
  // The history is sorted by day and can leave rounds out, so s.source is what leads back to the
  // round in f.rounds. One day goes in for each scored round, in history order, and the callers
  // index the times by that same position.
  for (const ScoredRound &s : f.history.rounds)
    days.push_back(f.rounds[s.source].day);
  return chart::axisTimes(days);
}

qreal strokes(int tenths) {
  return tenths / 10.0;
}

QScatterSeries *points(const QString &name, const QColor &colour, qreal size) {
  auto *series = new QScatterSeries;
  series->setName(name);
  series->setColor(colour);
  series->setBorderColor(colour.darker(130));
  series->setMarkerSize(size);
  return series;
}

} // namespace

QChart *makeHandicapChart(const HandicapFigures &f) {
  QChart *chart = chart::windowChart();
  // Without a round there are no times for an axis and no range for the values, so the chart goes
  // back with a title alone.
  if (f.history.rounds.empty()) {
    chart->setTitle("No 18-hole rounds with a date to plot yet");
    return chart;
  }
  chart->setTitle("Handicap Index and Score Differentials");
  auto *differentials = points("Differential", QColor(110, 150, 200), 8);
  auto *counting = points("Counting", QColor(0, 128, 64), 11);
  auto *index = new QLineSeries;
  index->setName("Handicap Index");
  index->setPen(QPen(QColor(0, 0, 128), 2.5));
  index->setPointsVisible(true);

  const std::vector<qreal> times = roundTimes(f);
  qreal low = 0, high = 0;
  for (std::size_t k = 0; k < f.history.rounds.size(); ++k) {
    const ScoredRound &s = f.history.rounds[k];
    // The point shows the differential with its exceptional score reductions applied, the figure
    // the index is reckoned on.
    const qreal differential = strokes(s.usedDifferential());
    (s.counts ? counting : differentials)->append(times[k], differential);
    // The first round sets both ends; starting from 0 would stretch the range down to zero for a
    // record that lies wholly above it.
    low = k == 0 ? differential : std::min(low, differential);
    high = k == 0 ? differential : std::max(high, differential);
    // The first two scores have no index, so the line starts at the third.
    if (s.indexTenths) {
      index->append(times[k], strokes(*s.indexTenths));
      low = std::min(low, strokes(*s.indexTenths));
      high = std::max(high, strokes(*s.indexTenths));
    }
  }
  // The chart takes ownership of the series here, and a series must belong to it before an axis
  // can be attached.
  for (QXYSeries *series : {static_cast<QXYSeries *>(differentials),
                            static_cast<QXYSeries *>(counting), static_cast<QXYSeries *>(index)})
    chart->addSeries(series);

  QDateTimeAxis *time = chart::timeAxis(times);
  auto *value = new QValueAxis;
  // A tenth of the spread is left free at each end, at least 2 strokes: values from 5.0 to 30.0
  // give 2.5 of room and a range of 2 to 33.
  const qreal room = std::max(2.0, (high - low) / 10);
  value->setRange(std::floor(low - room), std::ceil(high + room));
  // This works on the range already set, so it has to follow setRange.
  value->applyNiceNumbers();
  value->setLabelFormat("%.0f");
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(value, Qt::AlignLeft);
  for (QAbstractSeries *series : chart->series()) {
    series->attachAxis(time);
    series->attachAxis(value);
  }
  return chart;
}

namespace {

// The round nearest along the time axis to a point of any of the series.
chart::PointChartView::Namer nearestRound(const HandicapFigures &f) {
  std::vector<std::string> rounds; // in words
  for (std::size_t k = 0; k < f.history.rounds.size(); ++k)
    rounds.push_back(roundText(f, k));
  // The texts and times are captured by value, so hovering does not depend on the figures
  // outliving the view.
  return [rounds, times = roundTimes(f)](const QXYSeries &, const QPointF &point) {
    return rounds[chart::nearestTime(times, point.x())];
  };
}

} // namespace

HandicapChart::HandicapChart(const HandicapFigures &f, QWidget *parent)
    : chart::PointChartView(makeHandicapChart(f), nearestRound(f), parent) {}

} // namespace rl::handicapwin
