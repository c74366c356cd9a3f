// The Handicap Index plot; see handicap_chart.h.
#include "handicap/window/handicap_chart.h"

#include "handicap/window/handicap_texts.h"
#include "platform/clock.h"

#include <QChart>
#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace rl::handicapwin {

using handicap::HandicapFigures;
using handicap::ScoredRound;

namespace {

constexpr qreal kHour = 3600.0 * 1000.0;

// Where a round stands on the time axis: noon of its day, and rounds of one
// day two hours apart in the order played, so each point is its round's own.
std::vector<qreal> roundTimes(const HandicapFigures &f) {
  std::vector<qreal> times;
  std::int32_t previousDay = 0;
  int ofTheDay = 0;
  for (const ScoredRound &s : f.history.rounds) {
    const std::int32_t day = f.rounds[s.source].day;
    ofTheDay = day == previousDay ? ofTheDay + 1 : 0;
    previousDay = day;
    const std::chrono::year_month_day date = dateOfDay(day);
    const QDate qdate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
    const QDateTime noon(qdate, QTime(12, 0)); // local time, as the axis shows it
    times.push_back(qreal(noon.toMSecsSinceEpoch()) + ofTheDay * 2 * kHour);
  }
  return times;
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
  auto *chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  // Square and close to the edges: the plot fills its place in the window.
  chart->setBackgroundRoundness(0);
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setMargins(QMargins(6, 6, 6, 6));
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
    const qreal differential = strokes(s.usedDifferential());
    (s.counts ? counting : differentials)->append(times[k], differential);
    low = k == 0 ? differential : std::min(low, differential);
    high = k == 0 ? differential : std::max(high, differential);
    if (s.indexTenths) {
      index->append(times[k], strokes(*s.indexTenths));
      low = std::min(low, strokes(*s.indexTenths));
      high = std::max(high, strokes(*s.indexTenths));
    }
  }
  for (QXYSeries *series : {static_cast<QXYSeries *>(differentials),
                            static_cast<QXYSeries *>(counting), static_cast<QXYSeries *>(index)})
    chart->addSeries(series);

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
  auto *value = new QValueAxis;
  const qreal room = std::max(2.0, (high - low) / 10);
  value->setRange(std::floor(low - room), std::ceil(high + room));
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

HandicapChart::HandicapChart(const HandicapFigures &f, QWidget *parent)
    : QChartView(makeHandicapChart(f), parent), titleFont_(chart()->titleFont()),
      legendFont_(chart()->legend()->font()),
      labelsFont_(chart()->axes().empty() ? legendFont_ : chart()->axes().front()->labelsFont()) {
  setRenderHint(QPainter::Antialiasing);
  const std::vector<qreal> times = roundTimes(f);
  for (std::size_t k = 0; k < times.size(); ++k)
    rounds_.emplace_back(times[k], roundText(f, k));
  for (QAbstractSeries *series : chart()->series())
    connect(static_cast<QXYSeries *>(series), &QXYSeries::hovered, this,
            [this](const QPointF &point, bool entered) { hovered(point, entered); });
}

void HandicapChart::setZoom(double zoom) {
  const auto zoomed = [zoom](QFont font) {
    font.setPointSizeF(font.pointSizeF() * zoom);
    return font;
  };
  chart()->setTitleFont(zoomed(titleFont_));
  chart()->legend()->setFont(zoomed(legendFont_));
  for (QAbstractAxis *axis : chart()->axes())
    axis->setLabelsFont(zoomed(labelsFont_));
}

const std::string &HandicapChart::roundNear(qreal time) const {
  const auto after = std::lower_bound(rounds_.begin(), rounds_.end(), time,
                                      [](const auto &round, qreal t) { return round.first < t; });
  if (after == rounds_.begin()) return after->second;
  if (after == rounds_.end() || time - std::prev(after)->first < after->first - time)
    return std::prev(after)->second;
  return after->second;
}

void HandicapChart::hovered(const QPointF &point, bool entered) {
  const std::string text = entered ? roundNear(point.x()) : std::string();
  if (entered)
    QToolTip::showText(QCursor::pos(), QString::fromStdString(text), this);
  else
    QToolTip::hideText();
  if (onHover) onHover(text);
}

} // namespace rl::handicapwin
