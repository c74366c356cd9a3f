#pragma once
// Dates as day numbers and times of day as the program stores them, and the
// local clock in those units.
//
// A day number counts days in the Gregorian calendar with 1 January 1801 as
// day 4, so 28 December 1800 is day 0 and 1 January 2000 is day 72687.
// A time is hundredths of a second since midnight plus one: midnight is 1
// and 23:59:59.99 is 8640000; 0 means no time.
#include <chrono>
#include <cstdint>

namespace rl {

// Day number of a date; the date must be valid (date.ok()).
std::int32_t dayNumber(std::chrono::year_month_day date);
std::chrono::year_month_day dateOfDay(std::int32_t dayNumber);

struct ClockTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
  friend bool operator==(const ClockTime &, const ClockTime &) = default;
};

inline constexpr std::int32_t kHundredthsPerDay = 24 * 60 * 60 * 100;

// Time value of a time of day; the fields must be in range.
std::int32_t timeNumber(const ClockTime &time);
// The time of day of a time value; values outside 1..8640000 wrap into the day.
ClockTime clockTime(std::int32_t timeNumber);

// The local date and time of day, read together so they never straddle
// midnight.
struct ClockReading {
  std::int32_t date = 0;
  std::int32_t time = 0;
};
ClockReading clockNow();

} // namespace rl
