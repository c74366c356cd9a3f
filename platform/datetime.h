#pragma once
// Dates as day numbers and times of day as hundredths of a second, the forms
// in which records hold them.
//
// A day number counts days in the Gregorian calendar with 1 January 1801 as
// day 4, so 28 December 1800 is day 0 and 1 January 2000 is day 72687.
// A time is the hundredths of a second since midnight plus one: 00:00:00.00
// is 1 and 23:59:59.99 is 8640000; 0 means no time.
#include <cstdint>

namespace rl {

struct CalendarDate {
  int year = 0;
  int month = 0; // 1-12
  int day = 0;   // 1-31
  friend bool operator==(const CalendarDate &, const CalendarDate &) = default;
};

struct ClockTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
  friend bool operator==(const ClockTime &, const ClockTime &) = default;
};

inline constexpr std::int32_t kTimeMidnight = 1;
inline constexpr std::int32_t kHundredthsPerDay = 24 * 60 * 60 * 100;

// True for a real Gregorian date (29 February only in leap years).
bool isValidDate(const CalendarDate &date);

// Day number of a date; the date must be valid.
std::int32_t dayNumber(const CalendarDate &date);
CalendarDate calendarDate(std::int32_t dayNumber);

// Time value of a time of day; the fields must be in range.
std::int32_t timeNumber(const ClockTime &time);
// The time of day of a time value; values outside 1..8640000 wrap into the day.
ClockTime clockTime(std::int32_t timeNumber);

// Today's day number and the current time value from the local clock.
std::int32_t today();
std::int32_t now();

} // namespace rl
