// Plots of rounds over time; see time_axis.h.
#include "platform/chart/time_axis.h"

#include "platform/clock.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QLegend>

#include <algorithm>

namespace rl::chart {

namespace {

constexpr qreal kHour = 3600.0 * 1000.0;

} // namespace

std::vector<qreal> axisTimes(const std::vector<std::int32_t> &days) {
  std::vector<qreal> times;
  std::int32_t previousDay = 0;
  int ofTheDay = 0;
  for (const std::int32_t day : days) {
    ofTheDay = day == previousDay ? ofTheDay + 1 : 0;
    previousDay = day;
    const std::chrono::year_month_day date = dateOfDay(day);
    const QDate qdate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
    const QDateTime noon(qdate, QTime(12, 0)); // local time, as the axis shows it
    times.push_back(qreal(noon.toMSecsSinceEpoch()) + ofTheDay * 2 * kHour);
  }
  return times;
}

std::size_t nearestTime(const std::vector<qreal> &times, qreal t) {
  const auto after = std::lower_bound(times.begin(), times.end(), t);
  std::size_t k = std::size_t(after - times.begin());
  if (k == times.size() || (k > 0 && t - times[k - 1] <= times[k] - t)) --k;
  return k;
}

QDateTimeAxis *timeAxis(const std::vector<qreal> &times) {
  auto *time = new QDateTimeAxis;
  // Months name the ticks of a long record, with the whole year so that
  // "Feb 2015" cannot be read as a day; a few months' need the day too.
  const qreal span = times.back() - times.front();
  time->setFormat(span < 180 * 24 * kHour ? "d MMM yyyy" : "MMM yyyy");
  // Room on both sides, so the first and last points are whole.
  const qreal margin = std::max(10 * 24 * kHour, span / 25);
  time->setRange(QDateTime::fromMSecsSinceEpoch(qint64(times.front() - margin)),
                 QDateTime::fromMSecsSinceEpoch(qint64(times.back() + margin)));
  time->setTickCount(5);
  return time;
}

QChart *windowChart() {
  auto *chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  // Square and close to the edges: the plot fills its place in the window.
  chart->setBackgroundRoundness(0);
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setMargins(QMargins(6, 6, 6, 6));
  return chart;
}

} // namespace rl::chart
