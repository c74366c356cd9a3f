#pragma once
// Dates as day numbers and times of day as the program stores them, and the
// local clock in those units.
//
// A day number counts the days since 28 December 1800, so 1 January 1801 is
// day 4 and 1 January 2000 is day 72687. A time is hundredths of a second
// since midnight plus one, so midnight is 1 and 23:59:59.99 is 8640000.
#include <chrono>
#include <cstdint>

namespace rl {

std::int32_t dayNumber(std::chrono::year_month_day date);
std::chrono::year_month_day dateOfDay(std::int32_t dayNumber);

// The local date and time of day, read together so they never straddle
// midnight.
struct ClockReading {
  std::int32_t date = 0;
  std::int32_t time = 0;
};
ClockReading clockNow();

} // namespace rl
