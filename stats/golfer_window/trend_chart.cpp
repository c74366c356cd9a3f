// The Statistics window's plots; see trend_chart.h.
#include "stats/golfer_window/trend_chart.h"

#include "handicap/handicap_rounds.h"
#include "platform/charset.h"
#include "platform/chart/time_axis.h"
#include "stats/golfer_window/statistics_texts.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace rl::statisticswin {

namespace {

// Gives a position along the time axis for each point, in the same order, so an index into the
// result is also an index into points. A point holds only the index of its round; the day comes
// from trends.rounds.
std::vector<qreal> timesOf(const Trends &trends, const std::vector<TrendPoint> &points) {
  std::vector<std::int32_t> days;
  for (const TrendPoint &p : points)
    days.push_back(trends.rounds[p.round].day);
  return chart::axisTimes(days);
}

std::string averageName() {
  return "Average of the last " + std::to_string(kAverageOf) + " rounds";
}

} // namespace

std::string pointText(const Trends &trends, Trend trend, std::size_t point, bool average) {
  const TrendSeries &series = trends.of(trend);
  // The average has points of its own, so the index is taken in the list that the pointed mark
  // belongs to.
  const TrendPoint &p = (average ? series.average : series.points)[point];
  const PlottedRound &round = trends.rounds[p.round];
  if (average)
    return dateText(round.day) + ": " + series.name + ", average of the last " +
           std::to_string(kAverageOf) + " rounds " + p.text();
  return dateText(round.day) + " " +
         handicap::teeName(fieldUtf8(round.round->COURSE), fieldUtf8(round.round->TEES)) + ": " +
         series.name + " " + p.text();
}

QChart *makeTrendChart(const Trends &trends, Trend trend) {
  const TrendSeries &series = trends.of(trend);
  QChart *chart = chart::windowChart();
  // Without points there is no first value to start the range from, so the chart is returned with
  // its title alone before front() is called.
  if (series.points.empty()) {
    chart->setTitle(QString::fromStdString(series.name + ": no 18-hole round with a date to plot"));
    return chart;
  }
  chart->setTitle(QString::fromStdString(series.name));
  auto *rounds = new QScatterSeries;
  rounds->setName("Round");
  rounds->setColor(QColor(110, 150, 200));
  rounds->setBorderColor(QColor(110, 150, 200).darker(130));
  rounds->setMarkerSize(8);
  const std::vector<qreal> times = timesOf(trends, series.points);
  qreal low = series.points.front().value(), high = low;
  for (std::size_t k = 0; k < times.size(); ++k) {
    rounds->append(times[k], series.points[k].value());
    low = std::min(low, series.points[k].value());
    high = std::max(high, series.points[k].value());
  }
  chart->addSeries(rounds);
  if (!series.average.empty()) {
    auto *average = new QLineSeries;
    average->setName(QString::fromStdString(averageName()));
    average->setPen(QPen(QColor(0, 0, 128), 2.5));
    // The averages are drawn at the times of the rounds, so a series with averages needs one for
    // each point, in the same order.
    for (std::size_t k = 0; k < times.size(); ++k)
      average->append(times[k], series.average[k].value());
    chart->addSeries(average);
  }
  auto *value = new QValueAxis;
  // Leaves a tenth of the spread above and below, but at least 1, so equal values still give a
  // range. Scores from 80 to 100 give room 2 and the range 78 to 102; a single 85 gives 84 to 86.
  // applyNiceNumbers then moves the ends to round tick values.
  const qreal room = std::max(1.0, (high - low) / 10);
  value->setRange(std::floor(low - room), std::ceil(high + room));
  value->applyNiceNumbers();
  value->setLabelFormat("%.0f");
  chart->addAxis(chart::timeAxis(times), Qt::AlignBottom);
  chart->addAxis(value, Qt::AlignLeft);
  // Qt attaches an axis to a series only when both already belong to the chart, so this comes
  // after they were added.
  for (QAbstractSeries *s : chart->series())
    for (QAbstractAxis *axis : chart->axes())
      s->attachAxis(axis);
  return chart;
}

namespace {

// The point of the series nearest along the time axis.
// The window keeps the trends while the chart lives.
chart::PointChartView::Namer nearestPoint(const Trends &trends, Trend trend) {
  return [&trends, trend, times = timesOf(trends, trends.of(trend).points)](const QXYSeries &shown,
                                                                            const QPointF &at) {
    // One list of times serves the dots and the line, as both are drawn at them; the type of the
    // series hovered tells an average from a round.
    return pointText(trends, trend, chart::nearestTime(times, at.x()),
                     shown.type() == QAbstractSeries::SeriesTypeLine);
  };
}

} // namespace

TrendChart::TrendChart(const Trends &trends, Trend trend, QWidget *parent)
    : chart::PointChartView(makeTrendChart(trends, trend), nearestPoint(trends, trend), parent) {}

} // namespace rl::statisticswin
