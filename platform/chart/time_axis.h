#pragma once
// Plots of rounds over time: where each round stands on the time axis, the
// axis itself, and the look the windows' plots share.
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <vector>

class QChart;
class QDateTimeAxis;

namespace rl::chart {

// Where rounds played on the days (in order) stand on a time axis: noon of
// the day, and rounds of one day two hours apart in the order played, so
// each point is its round's own.
std::vector<qreal> axisTimes(const std::vector<std::int32_t> &days);

// The position in times (at least one, in order) of the time nearest t, the
// earlier of two as near.
std::size_t nearestTime(const std::vector<qreal> &times, qreal t);

// A time axis over the times (at least one, in order) with room on both
// sides, its ticks named by month and year, or by day for a few months.
QDateTimeAxis *timeAxis(const std::vector<qreal> &times);

// An empty chart as the windows show one: square and close to the edges, no
// animation, the legend at the bottom. Owned by the caller.
QChart *windowChart();

} // namespace rl::chart
